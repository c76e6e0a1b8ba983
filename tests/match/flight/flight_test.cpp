/*
 * Checks the arithmetic of ball flights with numbers that can be worked out by hand. Parabola
 * turns a start, an end and a height into a velocity and a time; SetInfo then supplies the details
 * that the path, the closest-point search and the bounds flag are read with. A court of 8 by 16 is
 * spawned first, because the limits are measured against it.
 */
#include "match/court/court.h"
#include "match/flight/parabola.h"
#include "support/engine_test.h"

namespace Volley {
namespace {

class FlightTest : public EngineTest {
protected:
    FlightTest() { Spawn<Court>()._size = {8, 16}; }

    static LaunchPtr Plan(Vec3 start, Vec3 end, float height, float gravity = -10.0f) {
        const LaunchPtr flight = Parabola(height, gravity).CalculateLaunchData(start, end);
        flight->SetInfo(start, end, {}, {}, LaunchType::Pass, false, Timing::Good);
        return flight;
    }
};

TEST_F(FlightTest, AFlightClimbsToItsHeightAndEndsOnItsTarget) {
    // Rising 5 m under gravity 10 takes 1 s and falling back another, so the flight lasts 2 s.
    // Both speeds are then 10 (20 m in 2 s, and 10 times 1 s), which gives 45 degrees.
    const LaunchPtr level = Plan({0, 1, -5}, {0, 1, 15}, 5);
    EXPECT_FLOAT_EQ(level->timeToTarget, 2.0f);
    EXPECT_THAT(level->GetHighestPoint(), IsNear(Vec3(0, 6, 5), 1e-4f));
    EXPECT_NEAR(level->launchAngle, 45.0f, 1e-3f);

    for (const float height : {0.0f, 0.3f, 4.0f}) {
        const FlightPath path = Plan({1, 2, -6}, {-2, 0, 5}, height, -17.0f)->GetPath();
        EXPECT_EQ(path.front(), Vec3(1, 2, -6));
        EXPECT_THAT(path.back(), IsNear(Vec3(-2, 0, 5), 1e-4f));
    }
    EXPECT_EQ(Plan({0, 2, 0}, {0, 0, 5}, 0)->launchAngle, 0.0f);
}

TEST_F(FlightTest, NoPlanIsEverNonFinite) {
    Object& target = Object::Create("Target");
    // The first end equals the start, the second is level with it and the third lies above the
    // peak. Crossed with no height, a negative height and no gravity, they reach the divisions by
    // zero and the roots of negative numbers.
    for (const Vec3& end : {Vec3(0, 1, 0), Vec3(3, 1, 4), Vec3(3, 9, 4)}) {
        for (Parabola parabola : {Parabola(0, -10), Parabola(2, -10), Parabola(-1, -10), Parabola(2, 0)}) {
            target.SetPosition(end);
            parabola.m_target = target;
            for (const LaunchPtr& flight :
                 {parabola.CalculateLaunchData(kUp, end), parabola.CalculateLaunchData(kUp)}) {
                // An infinity or NaN in either term leaves the sum non-finite, so one check covers
                // both.
                EXPECT_TRUE(std::isfinite(glm::length(flight->initialVelocity) + flight->launchAngle));
                EXPECT_TRUE(std::isfinite(flight->timeToTarget) && flight->timeToTarget > 0.0f);
            }
        }
    }
}

TEST_F(FlightTest, TheNearestPointIsTheFirstSeenFromTheLanding) {
    // The flight lasts 2 s, so index 27 at 1.8 s means steps of a fifteenth of a second. Points 3
    // and 27 have the same height, 0.2 s from either end, and lie 0.48 m apart.
    const LaunchPtr lob = Plan({0, 0, 0}, {0, 0, 0.6f}, 5);
    const FlightPath path = lob->GetPath();

    // The way up passes nearer still, but the search ends on the way down.
    EXPECT_FLOAT_EQ(lob->CalculateClosestPointTime(path[3]), 1.8f);
    EXPECT_EQ(lob->optimalTimingPosition, path[27]);
    EXPECT_FLOAT_EQ(lob->CalculateClosestPointTime({0, -1, 1}), 2.0f);
    EXPECT_EQ(lob->optimalTimingPosition, lob->endPosition);

    // Velocity times a third of a second leads from (0, 3, 0) exactly to (0, 1, 4). With gravity
    // the ball would be lower, so a smash is followed as a straight line.
    LaunchData spike({0, -6, 12}, 0.5f, 0, -10);
    spike.SetInfo({0, 3, 0}, {0, 0, 6}, {}, {}, LaunchType::Smash, true, Timing::Good);
    EXPECT_NEAR(spike.CalculateClosestPointTime({0, 1, 4}), 1.0f / 3.0f, 1e-5f);
}

TEST_F(FlightTest, LimitsOfCourtAndSpeedAreStrict) {
    // The half width is 4 and the half length 8, so a landing has 0.2 to spare and 4.2 itself is
    // out. IsInCourtBounds allows less, between 0.14 and 0.16, and ignores height.
    EXPECT_FALSE(Plan(kUp, {4.19f, 0, -8.19f}, 2)->isOutOfBounds);
    EXPECT_TRUE(Plan(kUp, {4.2f, 0, 0}, 2)->isOutOfBounds);
    EXPECT_FALSE(Court::Instance()->IsInCourtBounds({0, 0, 8.16f}));
    EXPECT_TRUE(Court::Instance()->IsInCourtBounds({0, 50, 8.14f}));
    for (const Side side : {Side::None, Side::Top, Side::Bottom}) {
        EXPECT_FALSE(Court::Instance()->IsInOppositeCourtSide(side, {}));
        EXPECT_EQ(Court::Instance()->IsInOppositeCourtSide(side, kForward), side != Side::Top);
    }
    EXPECT_EQ(LaunchData({0, 0, 11}, 1, 0, -10).GetHitType(), HitType::Normal);
    // A speed of exactly 15 is still Strong; the next one, about 15.03, is a Smash.
    EXPECT_EQ(LaunchData({0, 0, 15}, 1, 0, -10).GetHitType(), HitType::Strong);
    EXPECT_EQ(LaunchData({0, 1, 15}, 1, 0, -10).GetHitType(), HitType::Smash);
}

}  // namespace
}  // namespace Volley
