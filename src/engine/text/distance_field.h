#pragma once

#include <cstdint>
#include <vector>

namespace engine {

// One byte a pixel, top row first.
struct GreyImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
};

// Turns a shape's coverage into distances from its edge, at half the resolution. The edge reads
// 0.5, and `spread` pixels of the result outside it and inside it read 0 and 1. The result has a
// margin of `spread` pixels on every side.
GreyImage HalfSizeDistanceField(const GreyImage& coverage, int spread);

}  // namespace engine
