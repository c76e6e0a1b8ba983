#pragma once

#include "engine/core/math.h"

namespace engine {

// Distances inward from the four edges of a rectangle; negative ones reach outward.
struct Insets {
    float left = 0.0f;
    float bottom = 0.0f;
    float right = 0.0f;
    float top = 0.0f;

    static constexpr Insets All(float inset) { return {inset, inset, inset, inset}; }
    static constexpr Insets Symmetric(float sides, float ends) { return {sides, ends, sides, ends}; }

    Vec2 Total() const { return {left + right, bottom + top}; }
    Rect Within(const Rect& outer) const { return {outer.min + Vec2(left, bottom), outer.max - Vec2(right, top)}; }
};

}  // namespace engine
