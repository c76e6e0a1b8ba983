#pragma once

#include "match/court/spike_settings.h"
#include "match/player/dig_settings.h"

namespace Volley {

// Where a side's touches may send the ball. Depths are metres from the net, and heights are of the apex.
struct BallPassRanges {
    Vec2 receiveZRange;
    Vec2 badReceiveZRange;
    float receiveMaxDistance = 5.0f;
    Vec2 receiveHeightRange;
    float maxInputWindowTime = 0.8f;  // the defence's input opens so long before the ball lands
    DigSettings digSettings;

    Vec3 passPositionningOffset{0.0f, 0.0f, 0.5f};  // of the setter from the landing point, and of its timing point
    Vec2 passMaxDistanceFromTarget{1.5f, 0.5f};     // a good set's scatter in x and z
    Vec2 badPassZRange{3.0f, 7.0f};
    Vec2 badPassXDistanceRange{2.0f, 4.0f};
    float badPassMaxDistanceFromTarget = 5.0f;
    Vec2 passHeightRange;

    Vec3 attackTimingOffset{0.0f, 0.25f, 0.0f};
    Vec2 attackHeightRange;
    float goodTimingAttackHeight = 2.5f;
    float goodTimingMaxBonusHeight = 2.5f;  // good timing lifts an attack by the bonus, but no higher than this
    float goodTimingBonusHeight = 0.5f;
    float outOfBoundsProtectionValue = 1.0f;

    float maxGravityModifier = 1.83f;
    float badTimingMultiplier = 0.33f;  // the share of power kept
    float digMultiplier = 0.5f;         // the share of power lost
    int gravityStrengthCap = 80;
    SpikeSettings spikeSettings;
    float goodTimingMaxSmashHeight = 5.0f;

    // Overwrites what the node names, so that one set of ranges can be a variation of another.
    void Read(const DataNode& node);

    float ReceiveZ() const { return Draw(receiveZRange); }
    float BadReceiveZ() const { return Draw(badReceiveZRange); }
    float ReceiveHeight() const { return Draw(receiveHeightRange); }
    float BadPassZ() const { return Draw(badPassZRange); }
    float BadPassXDistance() const { return Draw(badPassXDistanceRange); }
    float PassHeight() const { return Draw(passHeightRange); }
    float AttackHeight() const { return Draw(attackHeightRange); }

    const SpikeSettings& Spike() const { return spikeSettings; }
    float SpikeMinZ() const { return spikeSettings.SpikeMinZ(); }
    float GetSpikePower(int strengthLevel) const { return spikeSettings.GetSpikePower(strengthLevel); }
    float LowDigDistance() const { return digSettings.lowDigDistance; }
    float HighDigDistance() const { return digSettings.highDigDistance; }
    float DigMaxTravelDistance() const { return digSettings.digMaxTravelDistance; }

    bool MustDig(float distance) const { return distance > HighDigDistance(); }
    // Where the setter stands: a little towards the sender.
    Vec3 GetPassPosition(Vec3 sendPosition, Vec3 targetPosition) const;
    // The factor on a flight's gravity, by which stronger hits fly faster.
    float GetSpeedModifier(int strengthLevel, bool goodTiming, bool isDig) const;
};

}  // namespace Volley
