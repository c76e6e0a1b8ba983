/*
 * Follows single players through receiving, moving, digging and jumping, with real balls thrown at
 * or past them. Front is put on a fixed spot, and a test then gives it an order and lets time run
 * until a state is reached. Orders and physics take effect over several frames, so results are
 * read after a wait and not right after the call. Events are counted from the moment Count is
 * called, which makes its place among the orders matter.
 */
#include "engine/physics/body.h"
#include "kit/character/character_model.h"
#include "match/player/auto_movement.h"
#include "match/player/ball_hit_detection.h"
#include "match/player/character_physics.h"
#include "support/court_test.h"

namespace {

class VolleyCharacterTest : public CourtTest {
protected:
    static constexpr Vec3 kSpot{0, 0, -4};

    VolleyCharacterTest() { Front().Self().SetPosition(kSpot); }

    static LaunchPtr Set(float height) { return Throw(kSpot + Vec3(1.5f, 2, 0), kSpot, height); }

    void RunToBallHeight(float height) {
        // The ball passes the same height on its way up, so the downward speed is needed to pick
        // the later moment.
        RunUntil([&] { return TheBall().Velocity().y < 0.0f && TheBall().Position().y < height; });
    }
};

TEST_F(VolleyCharacterTest, ATouchNeedsTheBallInTheZoneWhileTheWindowIsOpen) {
    struct Case {
        Vec3 landing;
        float pressAtHeight;
        int touches;
    };
    const int& hits = Count(Front().OnBallHit);
    const int& catches = Count(Front().OnCatch);
    // The first press meets the falling ball. The second comes while it is still nearly six metres
    // up, so the window has closed before it arrives. The third is timed well, but the ball lands
    // two metres to the side.
    for (const Case& attempt : {Case{kSpot, 2.0f, 1}, {kSpot, 5.9f, 0}, {kSpot + 2.0f * kRight, 2.0f, 0}}) {
        // The counter runs on across the attempts, so each is judged by the difference.
        const int before = hits;
        Throw({0, 2, 4}, attempt.landing, 6);
        RunToBallHeight(attempt.pressAtHeight);
        Front().Receive();
        RunFrames();
        // A second order for the same ball must not add a second touch.
        Front().Receive();
        RunUntil([] { return !TheBall().IsFlying(); });
        RunSeconds(1);
        EXPECT_EQ(hits - before, attempt.touches) << attempt.pressAtHeight;
    }
    EXPECT_EQ(catches, hits);
}

TEST_F(VolleyCharacterTest, NothingIsCaughtAfterThePointOrAfterTheTouch) {
    const int& catches = Count(Front().OnCatch);
    // The ball goes to the other half and cannot reach the player, so the hands are up with
    // nothing to catch. The wait ends once detection is open.
    const auto raiseHands = [&] {
        Throw({0, 2, 4}, {0, 0, 2}, 6);
        Front().Receive();
        RunUntil([] { return Front().HitDetection().Enabled(); });
    };
    const auto dropBallInZone = [&] {
        // This ball rises and falls right over the player, so an open window would catch it.
        Throw(kSpot + kUp, kSpot, 1);
        RunSeconds(1);
    };

    raiseHands();
    // Idle has to close the window that is already open, not just stop new ones.
    Front().Idle();
    dropBallInZone();
    EXPECT_EQ(catches, 0);

    raiseHands();
    Front().Receive();
    dropBallInZone();
    // Receive was ordered twice, yet the one ball gives one catch.
    EXPECT_EQ(catches, 1);
}

TEST_F(VolleyCharacterTest, OnlyTheLatestOrderWaitsOutALockedAnimation) {
    // The attack locks the animation, so the orders after it cannot be carried out at once. The
    // walk to x = 3 is replaced by the move to x = -3, and the dig is dropped without replacing
    // that move.
    Front().Attack(kSpot);
    Front().WalkToPosition({3, 0, -4});
    Front().MoveToPosition({-3, 0, -4}, false, 1.0f, false);
    const int& digs = Count(Front().OnDig);
    Front().LowDig();
    const int& runs = Count(Front().Movement().OnRunningToDestination);

    RunUntil([] { return !Front().Model().AnimationLocked(); });
    // Nothing may move the player while the lock lasts, not even the order that waits.
    EXPECT_THAT(Front().Position(), IsNear(kSpot, 1e-4f));
    RunSeconds(2);

    EXPECT_THAT(Front().Position(), IsNear(Vec3(-3, 0, -4), 0.011f));
    EXPECT_EQ(digs, 0);
    // There was time to walk it when the order was given, but not after the wait.
    EXPECT_GT(runs, 0);
    EXPECT_TRUE(Front().IsDefending());
}

TEST_F(VolleyCharacterTest, ADigStopsAtItsTravelLimit) {
    for (const float modifier : {1.0f, 0.7f}) {
        Front().Self().SetPosition(kSpot);
        Front().Movement().SetDistanceModifier(modifier);
        Front().Movement().QuickDigToPosition(kSpot + 9.0f * kRight, 0.5f * kForward);
        RunSeconds(1);
        const float limit = Front().Movement()._digSettings.digMaxTravelDistance;
        // The target is 9 m away, so the limit decides. The modifier scales it, and the half metre
        // of offset is then taken off the distance travelled.
        EXPECT_THAT(Front().Position(), IsNear(kSpot + (limit * modifier - 0.5f) * kRight, 1e-4f));
        EXPECT_THAT(Front().Self().Forward(), IsNear(kRight, 1e-4f));
    }
}

TEST_F(VolleyCharacterTest, AJumpBringsTheHandToTheTopOfTheSetAndLands) {
    const LaunchPtr set = Set(3.8f);
    ASSERT_TRUE(Front().TryPrepareToJump(set));
    // A vertical speed that has just turned negative marks the top of the jump, where the hand
    // should meet the top of the set.
    RunUntil([] { return Front().Physics().Rb().Velocity().y < 0.0f; });
    EXPECT_TRUE(Front().JumpAttack());
    EXPECT_THAT(Front().Position() + Front()._spikePoint->LocalPosition(), IsNear(set->GetHighestPoint(), 0.1f));

    RunUntil([] { return !Front().IsAirBorne(); });
    // The body must be kinematic again after landing, so that physics no longer moves the player.
    EXPECT_TRUE(Front().Physics().Rb().IsKinematic());
    EXPECT_NEAR(Front().Position().y, 0.0f, 0.02f);
}

TEST_F(VolleyCharacterTest, ASetTooLowToJumpForIsPlayedStanding) {
    const int& jumps = Count(Front().OnJump);
    const int& preparations = Count(Front().OnAttackPreparation);
    Front().TryPrepareToJump(Set(2.4f));
    RunFrames(2);
    EXPECT_EQ(jumps, 0);
    EXPECT_GT(preparations, 0);
    EXPECT_FALSE(Front().JumpAttack() || Front().OnJump.HasSubscribers());
    EXPECT_EQ(Front().Model().Animator()->StateName(1), "Standing Attack Prepare");
}

TEST_F(VolleyCharacterTest, APointBeforeTheTakeOffDoesNotLeaveThePlayerAirborne) {
    Front().TryPrepareToJump(Set(3.8f));
    // The airborne state can begin before the feet leave the ground. Idle arrives in that gap, and
    // a flag left standing would outlive the jump.
    RunUntil([] { return Front().IsAirBorne(); });
    Front().Idle();
    RunSeconds(1);
    Front().Reset();
    EXPECT_FALSE(Front().IsAirBorne());
}

TEST_F(VolleyCharacterTest, WithoutTheMetaGameThereAreThreeStatsAndSpeedCountsMore) {
    SetStats(Front(), {1, 10, 3, 4, 5});
    // The last two values, 4 and 5, are the block and serve levels. Without the meta game they are
    // ignored and read 0.
    EXPECT_EQ(Front().BlockLevel() + Front().ServeLevel(), 9);
    EXPECT_FLOAT_EQ(Front().Movement().AdditionalSpeed(), 10 * Front().Movement()._increasePerUpgradeLevelMeta);

    WalkOn(R"({"GameConfiguration": {"metaEnabled": false}})");
    SetStats(Front(), {1, 10, 3, 4, 5});
    EXPECT_EQ(Front().BlockLevel() + Front().ServeLevel(), 0);
    EXPECT_FLOAT_EQ(Front().Movement().AdditionalSpeed(), 10 * Front().Movement()._increasePerUpgradeLevel);
    // Two values for three stats: the missing one, stamina, must read 0.
    Front().InitStats(std::array{2, 2});
    EXPECT_EQ(Front().StaminaLevel(), 0);
}

}  // namespace
