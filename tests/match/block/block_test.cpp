/*
 * Plays blocks on the full court, from opening the opportunity through the swipe and jump to the
 * contact with a spike. Open puts the blocker in place and announces an opposing ball, Press feeds
 * the input that PrepareBlock was given, and live counters on the block's events show what came of
 * it. The opportunity has to be opened before a press can count.
 */
#include "match/block/block.h"

#include "match/input/character_input.h"
#include "match/player/ball_hit_detection.h"
#include "support/court_test.h"

namespace {

class BlockTest : public CourtTest {
protected:
    void Open(Vec3 blockerAt) {
        // Clears what the previous attempt left behind, so a test can open several blocks in a
        // row.
        Front().Reset();
        Front().Self().SetPosition(blockerAt);
        Front().Block().PrepareBlock(Throw({0, 1, 5}, {0, 0, 2}, 4), *Bottom()._catchInput);
    }

    static void Press(bool swipe) { Bottom()._catchInput->ForceInput({0, 0, 10}, swipe); }

    // A spike that passes over the middle of the net while the blocker is in the air.
    void JumpIntoASpike(float blockerX) {
        Open({blockerX, 0, -0.65f});
        Press(true);
        // Lets the blocker rise before the ball is struck.
        RunSeconds(0.2f);
        TheBall().Self().SetPosition({0, 3.6f, 1.5f});
        // On a straight line to z -5 the ball drops from 3.6 to about 2.77 by the time it crosses
        // the net at z 0.
        TheBall().Smash(Opponent(), {0, 0, -5}, Top(), 15, 0);
        RunSeconds(0.6f);
    }
};

TEST_F(BlockTest, OnlyAFreshPlayersSwipeAtTheNetJumps) {
    const int& attempts = Count(Front().Block().OnBlockAttempt);
    Open({0, 0, -3});
    // A swipe, but from too far behind the net. The next press is near enough but no swipe, so
    // neither counts.
    Press(true);
    Front().Self().SetPosition({0, 0, -1});
    Press(false);
    EXPECT_EQ(attempts, 0);
    Press(true);
    // The second swipe of the same opportunity adds no attempt.
    Press(true);
    EXPECT_EQ(attempts, 1);

    Front().Exhausted = true;
    Open({0, 0, -1});
    Press(true);
    EXPECT_EQ(attempts, 1);
}

TEST_F(BlockTest, TheBlockerShadowsTheAttackAndGoesHomeAfterwards) {
    const Vec3 home = Front().Position();
    Object& left = Object::Create("Left");
    Object& right = Object::Create("Right");
    right.SetPosition({3, 0, 4});
    Open(home);
    Front().Block().SetBlockTargets(left, right);
    RunSeconds(2);
    // Halfway between the targets at x 0 and x 3, and on the blocker's own side, at the distance
    // from the net given by the settings.
    EXPECT_THAT(Front().Position(), IsNear(Vec3(1.5f, 0, -Front().Block().settings.DistanceFromNet()), 0.02f));
    Front().Block().EndBlockOpportunity();
    RunSeconds(2);
    EXPECT_THAT(Front().Position(), IsNear(home, 0.02f));
}

TEST_F(BlockTest, HandsThatAreStillUpAfterThePointPlayNoBall) {
    const int& blocks = Count(Front().Block().OnBallBlock);
    Open({0, 0, -0.65f});
    Press(true);
    RunUntil([] { return Front().Block().blockDetection->Enabled(); });
    // Comes once the hands are active, so it is the end of play, and not a jump that was too late,
    // that prevents the block.
    Bottom().Idle();
    // Puts the ball right into the hands, where it would be blocked if play were still on.
    TheBall().Self().SetPosition(Front().Block().blockDetection->Self().Position());
    RunSeconds(0.5f);
    EXPECT_EQ(blocks, 0);
}

TEST_F(BlockTest, TheGapInStatsDecidesBetweenAFullBlockAndADeflection) {
    const int& blocks = Count(Front().Block().OnBallBlock);
    const int& deflections = Count(Front().Block().OnBallDeflected);
    const auto outcome = [&](float blockerX, int power) {
        // Copies the counts; blocks and deflections are references that go on changing during the
        // jump.
        const std::pair before(blocks, deflections);
        SetStats(Opponent(), {power, 0, 0, 0, 0});
        SetStats(Front(), {0, 0, 0, 10, 0});
        JumpIntoASpike(blockerX);
        const std::pair change(blocks - before.first, deflections - before.second);
        // The ball has to be down and the blocker back on the floor before the next outcome
        // starts.
        RunUntil([] { return !TheBall().IsFlying() && !Front().IsAirBorne(); });
        return change;
    };

    // Too far to the side, so the hands touch nothing.
    EXPECT_EQ(outcome(2.5f, 15), std::pair(0, 0));
    // 15 against 10 is a gap of 5, where the chance of a full block is 1. The ball ends on the
    // attacker's side.
    EXPECT_EQ(outcome(0.3f, 15), std::pair(1, 0));
    EXPECT_GT(TheBall().Position().z, 0.5f);
    // 36 against 10 is a gap of 26, where the chance is already below zero, so a deflection is
    // certain and the ball carries on to the blocker's side.
    EXPECT_EQ(outcome(0.3f, 36), std::pair(0, 1));
    EXPECT_LT(TheBall().Position().z, -0.3f);
}

}  // namespace
