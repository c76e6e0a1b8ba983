/*
 * Loads a side's touch ranges from a data node and derives two things from them: where the setter
 * stands, and how much a hit multiplies the gravity of its flight.
 */
#include "match/court/ball_pass_ranges.h"

#include "engine/core/data_node.h"

namespace Volley {

void BallPassRanges::Read(const DataNode& node) {
    node.Read("receiveZRange", receiveZRange);
    node.Read("badReceiveZRange", badReceiveZRange);
    node.Read("receiveMaxDistance", receiveMaxDistance);
    node.Read("receiveHeightRange", receiveHeightRange);
    node.Read("maxInputWindowTime", maxInputWindowTime);
    node.Read("passPositionningOffset", passPositionningOffset);
    node.Read("passMaxDistanceFromTarget", passMaxDistanceFromTarget);
    node.Read("badPassZRange", badPassZRange);
    node.Read("badPassXDistanceRange", badPassXDistanceRange);
    node.Read("badPassMaxDistanceFromTarget", badPassMaxDistanceFromTarget);
    node.Read("passHeightRange", passHeightRange);
    node.Read("attackTimingOffset", attackTimingOffset);
    node.Read("attackHeightRange", attackHeightRange);
    node.Read("goodTimingAttackHeight", goodTimingAttackHeight);
    node.Read("goodTimingMaxBonusHeight", goodTimingMaxBonusHeight);
    node.Read("goodTimingBonusHeight", goodTimingBonusHeight);
    node.Read("outOfBoundsProtectionValue", outOfBoundsProtectionValue);
    node.Read("maxGravityModifier", maxGravityModifier);
    node.Read("badTimingMultiplier", badTimingMultiplier);
    node.Read("digMultiplier", digMultiplier);
    node.Read("gravityStrengthCap", gravityStrengthCap);
    node.Read("goodTimingMaxSmashHeight", goodTimingMaxSmashHeight);
    // These two are replaced whole and the current settings are not passed in, so what a
    // variation's spike or dig node leaves out does not come from the ranges it varies.
    if (const auto spike = node.Find("spike")) spikeSettings = SpikeSettings::Read(*spike);
    if (const auto dig = node.Find("dig")) digSettings = DigSettings::Read(*dig);
}

Vec3 BallPassRanges::GetPassPosition(Vec3 sendPosition, Vec3 targetPosition) const {
    // Only the length of the flat offset counts, not its direction. At length 0.5, a sender at (0,
    // 0, 6) and a target at (3, 0, 2) give (2.7, 0, 2.4).
    return targetPosition + Normalized(Flat(sendPosition - targetPosition)) * glm::length(Flat(passPositionningOffset));
}

float BallPassRanges::GetSpeedModifier(int strengthLevel, bool goodTiming, bool isDig) const {
    // With the default values strength 100 counts as 80: good timing gives 1.83, while bad timing
    // keeps 26 and gives about 1.27.
    const int capped = std::min(strengthLevel, gravityStrengthCap);
    int power = goodTiming ? capped : RoundToInt(badTimingMultiplier * static_cast<float>(capped));
    // The loss is a share of the capped strength, not of what bad timing left, so a badly timed
    // dig comes to 26 - 40 = -14 and leaves gravity unchanged.
    if (isDig) power -= RoundToInt(digMultiplier * static_cast<float>(capped));
    if (power <= 0) return 1.0f;
    const float factor =
        Lerp(1.0f, maxGravityModifier, static_cast<float>(power) / static_cast<float>(gravityStrengthCap));
    Log::Info("Speed modifier : {}, is dig ? {}", factor, isDig ? "True" : "False");
    return factor;
}

}  // namespace Volley
