/*
 * Plays whole touches of one side of the court by throwing a ball at it, pressing the input at a
 * chosen moment and reading the flight that results. Defend starts the exchange, and Press then
 * advances it one touch at a time, so a Press needs a flight already under way. The ball's current
 * launch data is the state they share: a touch shows up as a new flight. The last test needs no
 * ball and checks the hit formulas by number.
 */
#include "match/input/character_input.h"
#include "match/timing/timing_circle.h"
#include "match/timing/timing_feedback_manager.h"
#include "support/court_test.h"

namespace {

class CourtSideTest : public CourtTest {
protected:
    // The first position belongs to Front and the second to Back. The default landing at (1.5, 0,
    // -4.5) is half a metre from Back and about 3.6 from Front.
    CourtSideTest() { Bottom().SetPositions({-1.5f, 0, -2.5f}, {1.5f, 0, -5}); }

    static LaunchPtr Defend(Vec3 landing = {1.5f, 0, -4.5f}) {
        const LaunchPtr attack = Throw({0, 2, 3}, landing, 4.5f);
        Bottom().Defend(attack);
        return attack;
    }

    // Presses so many seconds before the ring's best moment, and returns the flight that comes of it.
    LaunchPtr Press(float lead, bool swipe, Vec3 force = {}) {
        // Flights are told apart by pointer, so this must be read before the press. Read later, it
        // could already be the new flight and the last wait would not end on it.
        const LaunchPtr incoming = TheBall().LaunchData();
        RunFrames(2);
        RunUntil([&] { return TimingFeedbackManager::GetRemainingTimeToGoodTiming() <= lead; });
        Bottom().Input().ForceInput(force, swipe);
        RunUntil([&] { return TheBall().LaunchData() != incoming; });
        return TheBall().LaunchData();
    }
};

TEST_F(CourtSideTest, TheNearestPlayerOnTheGroundDefendsAndTheInputOpensLate) {
    const LaunchPtr attack = Defend();
    EXPECT_EQ(&Bottom().ActivePlayer(), &Back());
    EXPECT_NEAR(RunUntil([] { return Bottom().Input().Enabled(); }), attack->timeToTarget - 0.8f, kFrame);
    Back().SetAirBorne(true);
    Defend();
    EXPECT_EQ(&Bottom().ActivePlayer(), &Front());
    EXPECT_EQ(Bottom().ReceiveCount(), 1);
}

TEST_F(CourtSideTest, ThreeGoodPressesAreAReceptionASetAndAStraightSpike) {
    Defend();
    const LaunchPtr reception = Press(0, false);
    EXPECT_EQ(reception->type, LaunchType::Receive);
    // Back receives at positive x, so a negative x shows the ball going towards Front.
    EXPECT_LT(reception->endPosition.x, 0.0f);
    const LaunchPtr set = Press(0, false);
    EXPECT_EQ(set->type, LaunchType::Pass);
    EXPECT_TRUE(set->originPlayer == Front());
    const LaunchPtr spike = Press(0, true, {1, 0, 0});

    EXPECT_TRUE(spike->smashTrajectory && spike->isSmash && spike->originPlayer == Back());
    // The sideways force of 1 moves the landing by 1 from the point where the spike starts.
    EXPECT_NEAR(spike->endPosition.x, spike->startPosition.x + 1, 1e-4f);
    EXPECT_FALSE(Bottom().Input().Enabled());
    EXPECT_EQ(std::pair(Bottom().TotalPassCount(), Bottom().TotalReceiveCount()), std::pair(2, 1));
}

TEST_F(CourtSideTest, AnEarlyPressStillPlaysTheBallButBadly) {
    Defend();
    const LaunchPtr reception = Press(0.25f, false);
    EXPECT_EQ(reception->timing, Timing::Bad_Early);
    // This half has negative z, so the sign is flipped to get the distance from the net.
    EXPECT_GE(-reception->endPosition.z, Bottom().passSettings.badReceiveZRange.x);
}

TEST_F(CourtSideTest, ASwipeAttacksAtOnceAndGoodTimingKeepsItInside) {
    Bottom().passSettings.outOfBoundsProtectionValue = 1.0f;
    EXPECT_EQ(Bottom().CheckOutOfBoundsAndApplyProtection(-6.5f), -5.5f);
    Defend();
    const LaunchPtr attack = Press(0, true, {2.8f, 0, 0});
    EXPECT_EQ(attack->type, LaunchType::Attack);
    EXPECT_EQ(attack->endPosition.x, 3.5f);
    EXPECT_GE(attack->endPosition.z, 4.0f);
}

TEST_F(CourtSideTest, AnExhaustedTeammateGetsAGoodReceptionAtItsFeet) {
    Front().Exhausted = true;
    Defend();
    EXPECT_EQ(Press(0, false)->endPosition, Vec3(-1.5f, 0, -2.5f));
}

TEST_F(CourtSideTest, PowerTimingAndDigsScaleTheGravityOfAHit) {
    const BallPassRanges ranges;
    EXPECT_FLOAT_EQ(ranges.GetSpeedModifier(40, true, false), 1.415f);
    // A good hit adds 0.415 to 1. A mistimed one keeps 0.325 of that, 0.134875, while a good dig
    // keeps half, 0.2075.
    EXPECT_FLOAT_EQ(ranges.GetSpeedModifier(40, false, false), 1.134875f);
    EXPECT_FLOAT_EQ(ranges.GetSpeedModifier(40, true, true), 1.2075f);
    EXPECT_FLOAT_EQ(ranges.GetSpeedModifier(40, false, true), 1.0f);
    EXPECT_FLOAT_EQ(ranges.GetSpeedModifier(200, true, false), 1.83f);
    EXPECT_FLOAT_EQ(ranges.GetSpikePower(200), 23.5f);
}

}  // namespace
