#pragma once

#include "kit/prelude.h"

namespace engine {
class DataNode;
}

namespace Volley {

// A value drawn anew, between a range's minimum and maximum.
inline float Draw(Vec2 range) { return Random::Game().Range(range.x, range.y); }

struct SpikeSettings {
    Vec2 spikeZRange;                 // its minimum is the least depth of an attack
    Vec2 teammateSpikeDistanceRange;  // the spiker waits this far beside the setter
    Vec2 netSpikeDistanceRange;       // and this far from the net
    float spikePower = 10.0f;         // m/s, when stats have no additional effects
    float spikeDistanceThreshold = 12.0f;
    float maxDistanceFromNetToSpike = 4.5f;
    float fastSpikeValue = 0.3f;  // seconds of flight
    float farBadTimingAdditionalHeight = 0.5f;
    float spikeBasePower = 13.5f;
    float spikePowerIncreasePerLevel = 0.2f;
    int powerCap = 50;

    static SpikeSettings Read(const DataNode& node);

    float SpikeMinZ() const { return spikeZRange.x; }
    float TeammateSpikeDistance() const { return Draw(teammateSpikeDistanceRange); }
    float NetSpikeDistance() const { return Draw(netSpikeDistanceRange); }
    float GetSpikePower(int strengthLevel) const;
    bool IsFastSpike(float launchDuration) const { return launchDuration < fastSpikeValue; }
};

}  // namespace Volley
