#pragma once

#include <vector>

#include "engine/core/math.h"

namespace engine {

class DataNode;

// A value over time, through keys in rising order of time. It holds its first and last values outside them,
// and is 0 without keys.
class Curve {
public:
    struct Key {
        float time = 0.0f;
        float value = 0.0f;
        float slopeIn = 0.0f;
        float slopeOut = 0.0f;
    };

    Curve() = default;
    explicit Curve(std::vector<Key> keys) : keys_(std::move(keys)) {}

    static Curve Constant(float value) { return Curve({Key{0.0f, value}}); }
    // Straight lines through (time, value) points.
    static Curve Linear(const std::vector<Vec2>& points);
    // A rounded path through (time, value) points, level at its ends and at each peak.
    static Curve Smooth(const std::vector<Vec2>& points);
    // A number (constant), a list of [time, value] (linear), or {"smooth": [[time, value], ...]}.
    static Curve Read(const DataNode& data);

    float Evaluate(float time) const;
    const std::vector<Key>& Keys() const { return keys_; }

private:
    std::vector<Key> keys_;
};

}  // namespace engine
