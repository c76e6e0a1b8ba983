/*
 * Pins down the sense of rotations, the agreement between the ways to build them, and the rounding
 * to int.
 */
#include "engine/core/math.h"

#include "support/engine_test.h"

namespace engine {
namespace {

TEST(MathTest, RotationsAreLeftHandedAndAgreeWithEachOther) {
    EXPECT_THAT(Euler({0, 90, 0}) * kForward, IsNear(kRight, 1e-5f));
    EXPECT_THAT(Euler({90, 0, 0}) * kForward, IsNear(-kUp, 1e-5f));
    // At a pitch of 90 degrees yaw and roll turn about the same axis, so the last case has many
    // solutions; the one without roll is expected.
    for (const Vec3& angles : {Vec3(21, 0, 0), Vec3(-40, 170, 30), Vec3(90, 45, 0)}) {
        const Quat rotation = Euler(angles);
        EXPECT_THAT(EulerAngles(rotation), IsNear(angles, 0.05f));
        EXPECT_THAT(LookRotation(rotation * kForward, rotation * kUp) * kRight, IsNear(rotation * kRight, 1e-5f));
    }
    // Looking along the up axis, or turning a vector onto its opposite, leaves the rotation axis
    // open, so a plain cross product would be zero here.
    EXPECT_THAT(LookRotation(kUp) * kForward, IsNear(kUp, 1e-5f));
    EXPECT_THAT(RotationBetween(kUp, -kUp) * kUp, IsNear(-kUp, 1e-5f));
}

TEST(MathTest, RoundsHalfToEvenWithinTheLimitsOfInt) {
    // Halves go to the even neighbour, so 2.5 gives 2. 1e30 is clamped and NAN becomes 0, because
    // casting either to int is undefined.
    const std::pair<double, int> cases[] = {{1.5, 2}, {2.5, 2}, {-0.5, 0}, {2.51, 3}, {1e30, INT_MAX}, {NAN, 0}};
    for (const auto& [value, rounded] : cases) EXPECT_EQ(RoundToInt(value), rounded);
}

}  // namespace
}  // namespace engine
