/*
 * Builds curves from points and evaluates them as cubics between neighbouring keys. Linear gives
 * both sides of a segment its own slope, and Smooth starts from those slopes and blends the two at
 * each key.
 */
#include "engine/tween/curve.h"

#include "engine/core/data_node.h"

namespace engine {
namespace {

std::vector<Vec2> ReadPoints(const DataNode& data) {
    auto points = data.As<std::vector<Vec2>>();
    // Equal times pass this check and make a jump.
    if (points.empty() || !std::ranges::is_sorted(points, {}, &Vec2::x)) data.Fail("must be points in rising time");
    return points;
}

}  // namespace

Curve Curve::Linear(const std::vector<Vec2>& points) {
    std::vector<Key> keys;
    for (const Vec2& point : points) {
        Key key{point.x, point.y};
        // Points at the same time get no slope between them, which would divide by 0.
        if (!keys.empty() && key.time > keys.back().time) {
            key.slopeIn = keys.back().slopeOut = (key.value - keys.back().value) / (key.time - keys.back().time);
        }
        keys.push_back(key);
    }
    return Curve(std::move(keys));
}

Curve Curve::Smooth(const std::vector<Vec2>& points) {
    Curve curve = Linear(points);
    for (Key& key : curve.keys_) {
        // The harmonic mean of the two sides never overshoots a neighbour.
        const float product = key.slopeIn * key.slopeOut;
        // Slopes of 1 and 3 become 2 * 3 / 4 = 1.5. At a peak the signs differ, and at an end one
        // slope is 0, so both come out level.
        key.slopeIn = key.slopeOut = product > 0.0f ? 2.0f * product / (key.slopeIn + key.slopeOut) : 0.0f;
    }
    return curve;
}

Curve Curve::Read(const DataNode& data) {
    if (data.IsNumber()) return Constant(data.As<float>());
    return data.IsArray() ? Linear(ReadPoints(data)) : Smooth(ReadPoints(data["smooth"]));
}

float Curve::Evaluate(float time) const {
    if (keys_.empty()) return 0.0f;
    // Finds the first key later than the time, so at a jump the later value holds, and the span
    // below is never 0.
    const auto next = std::ranges::upper_bound(keys_, time, {}, &Key::time);
    if (next == keys_.begin()) return next->value;
    const Key& from = *std::prev(next);
    if (next == keys_.end()) return from.value;

    const float span = next->time - from.time;
    const float t = (time - from.time) / span;
    // Adds the slopes to the smooth step between the values. From (0, 0) to (2, 4) with slopes of
    // 2, time 0.5 gives t = 0.25 and 0.625 + 0.375 = 1, on the straight line.
    const float bend = t * (1.0f - t) * span * ((1.0f - t) * from.slopeOut - t * next->slopeIn);
    return LerpUnclamped(from.value, next->value, t * t * (3.0f - 2.0f * t)) + bend;
}

}  // namespace engine
