#pragma once

#include <vector>

#include "engine/core/color.h"

namespace engine {

class DataNode;

// Colour and alpha along 0..1, each through its own keys in rising order, and held outside them.
// Without keys it is opaque white.
struct Gradient {
    // The alpha of its colour is not used.
    struct ColorKey {
        float position;
        Color color;
    };
    struct AlphaKey {
        float position;
        float alpha;
    };

    // Evenly spaced, each colour with its alpha.
    static Gradient Of(const std::vector<Color>& colors);
    // One colour, a list of evenly spaced colours, or a list of [position, colour].
    static Gradient Read(const DataNode& data);

    Color Evaluate(float position) const;

    std::vector<ColorKey> colorKeys;
    std::vector<AlphaKey> alphaKeys;
};

}  // namespace engine
