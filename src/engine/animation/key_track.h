#pragma once

#include <vector>

#include "engine/core/math.h"

namespace engine {

// A smooth curve through keyed values. It never overshoots a key, so a value keyed twice is held
// exactly in between and a planted foot stays planted.
class KeyTrack {
public:
    // Keys come in order of time.
    void Add(float time, Vec3 value) { keys_.push_back({time, value}); }
    // Makes the curve run on from its last key into its first, `length` seconds after the first.
    void Close(float length);

    bool Empty() const { return keys_.empty(); }
    Vec3 At(float time) const;

private:
    struct Key {
        float time;
        Vec3 value;
    };

    Vec3 Rise(size_t key) const;
    Vec3 Slope(size_t key) const;

    std::vector<Key> keys_;
    float period_ = 0.0f;
};

}  // namespace engine
