#pragma once

#include <vector>

#include "kit/prelude.h"

namespace Volley {

// A closed ring in the x-y plane: the last of its points is the first again.
inline std::vector<Vec3> RingPoints(int count, float radius) {
    std::vector<Vec3> points;
    points.reserve(count);
    for (int i = 0; i < count; ++i) {
        const float angle = 2.0f * kPi * static_cast<float>(i % (count - 1)) / static_cast<float>(count - 1);
        points.emplace_back(radius * std::cos(angle), radius * std::sin(angle), 0.0f);
    }
    return points;
}

}  // namespace Volley
