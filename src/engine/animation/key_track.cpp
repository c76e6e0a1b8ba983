/*
 * Evaluates a cubic curve through keys. At finds the two keys around a time and joins them using
 * Slope, which weighs the rises on both sides of a key. Close belongs after the last Add, because
 * it appends the first key one period later.
 */
#include "engine/animation/key_track.h"

namespace engine {

void KeyTrack::Close(float length) {
    if (keys_.empty()) return;
    period_ = length;
    const Key again{keys_.front().time + length, keys_.front().value};
    // A key already standing at that time or later stays as the end of the cycle.
    if (keys_.back().time < again.time) keys_.push_back(again);
}

// The mean rate of change from a key to the next.
Vec3 KeyTrack::Rise(size_t key) const {
    return (keys_[key + 1].value - keys_[key].value) / (keys_[key + 1].time - keys_[key].time);
}

// The harmonic mean of the rises on either side, and flat at a turning point.
Vec3 KeyTrack::Slope(size_t key) const {
    const size_t last = keys_.size() - 1;
    const bool atEnd = key == 0 || key == last;
    if (atEnd && period_ == 0.0f) return Vec3(0.0f);
    // On a closed curve both ends are the same moment, so they share the last rise and the first.
    const Vec3 before = Rise(atEnd ? last - 1 : key - 1);
    const Vec3 after = Rise(atEnd ? 0 : key);
    Vec3 slope(0.0f);
    for (int axis = 0; axis < 3; ++axis) {
        const float product = before[axis] * after[axis];
        // Rises of 1 and 3 give 1.5, nearer the gentler one.
        if (product > 0.0f) slope[axis] = 2.0f * product / (before[axis] + after[axis]);
    }
    return slope;
}

Vec3 KeyTrack::At(float time) const {
    // With a first key at 0.2 and a period of 1, time 0.1 is read as 1.1. An open curve has period
    // 0 and holds its first value. At least one key is needed.
    if (time < keys_.front().time) time += period_;
    if (time <= keys_.front().time) return keys_.front().value;
    if (time >= keys_.back().time) return keys_.back().value;
    size_t key = 0;
    while (keys_[key + 1].time <= time) ++key;
    const float span = keys_[key + 1].time - keys_[key].time;
    const float done = (time - keys_[key].time) / span;
    const float left = 1.0f - done;
    return glm::mix(keys_[key].value, keys_[key + 1].value, done * done * (3.0f - 2.0f * done)) +
           (Slope(key) * left - Slope(key + 1) * done) * (span * done * left);
}

}  // namespace engine
