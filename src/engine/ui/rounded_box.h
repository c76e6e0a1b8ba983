#pragma once

#include <array>
#include <vector>

#include "engine/core/math.h"

namespace engine {

// A rectangle with a radius at each corner, counter-clockwise from the bottom left.
struct RoundedBox {
    Rect rect;
    std::array<float, 4> radii{};

    // Radii stop at half the shorter side.
    static RoundedBox Make(const Rect& rect, const std::array<float, 4>& radii);
    // How many straight pieces make a quarter circle of this radius look round.
    static int SegmentsFor(float radiusInPixels);

    // The concentric box that far inside this one; outside when negative.
    RoundedBox Inset(float distance) const;
    RoundedBox Moved(Vec2 offset) const { return {{rect.min + offset, rect.max + offset}, radii}; }
    float LargestRadius() const { return std::ranges::max(radii); }
    bool Contains(Vec2 point) const;
    // 4 × (segments + 1) points, counter-clockwise, so that two outlines can be joined point by point.
    std::vector<Vec2> Outline(int segments) const;
};

}  // namespace engine
