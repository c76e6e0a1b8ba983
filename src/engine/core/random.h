#pragma once

#include <cstdint>

#include "engine/core/math.h"

namespace engine {

// A stream of random numbers that is the same on every host. Copy it to remember its state.
class Random {
public:
    explicit Random(uint64_t seed = 0);

    // The stream of everything that can change how the run goes.
    static Random& Game();
    // The stream of decoration, so that whether a frame is drawn or heard changes nothing else.
    static Random& Decor();
    static void SeedStreams(uint64_t seed);

    uint32_t Bits();
    // In [0, 1).
    float Value();
    // Between the two, in either order.
    float Range(float from, float to);
    // In [min, end); `min` when that is empty.
    int Int(int min, int end);
    // In [0, count).
    size_t Index(size_t count);
    // True with this probability, 0..1.
    bool Chance(float probability) { return Value() < probability; }
    float Normal(float mean, float deviation);

    Vec2 InsideUnitCircle();
    Vec3 InsideUnitSphere();
    Vec3 OnUnitSphere();

private:
    uint64_t state_;
};

}  // namespace engine
