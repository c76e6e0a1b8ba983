/*
 * Plays serves on a court through the input feed and checks their grade, their landing, the
 * time-out and the hold for a low connection. Begin brings the players into position for a serve;
 * a swipe then hits the ball straight away, or a tap tosses it and a later swipe hits it. The
 * Await helpers run the game until the ball flies or stops flying, so AwaitServe has to come
 * before AwaitLanding. Begin idles the side and resets positions first, which lets one test serve
 * many times.
 */
#include "match/serve/service.h"

#include "engine/input/input_feed.h"
#include "match/character_hud/character_hud.h"
#include "match/input/character_input.h"
#include "support/court_test.h"

namespace {

class ServiceTest : public CourtTest {
protected:
    void Begin(int serviceStat = 0) {
        Bottom().Idle();
        Bottom().ResetPositions();
        SetStats(Back(), {0, 0, 0, 0, serviceStat});
        Bottom().Serve(false);
        RunSeconds(0.6f);
    }

    // In fractions of the screen's width.
    void Swipe(Vec2 travel = {0.0f, 0.25f}) {
        // Travel is scaled by 540 pixels, so the default of 0.25 is a swipe of 135 pixels. Zero
        // travel releases where it pressed, which makes a tap.
        const Vec2 start(270, 200);
        InputFeed::Press(start);
        RunFrames();
        InputFeed::Release(start + 540.0f * travel);
        RunFrames();
    }

    void TossAndSwipe(float airTime, Vec2 travel = {0.0f, 0.25f}) {
        Swipe({});
        RunUntil([] { return TheBall().Velocity().y > 0.0f; });
        // Swipe spends frames on its own press and release, so two are taken off the wait to bring
        // the hit close to airTime.
        RunSeconds(airTime - 2 * kFrame);
        Swipe(travel);
    }

    LaunchPtr AwaitServe() {
        RunUntil([] { return TheBall().IsFlying(); });
        return TheBall().LaunchData();
    }

    Vec3 AwaitLanding() {
        RunUntil([] { return !TheBall().IsFlying(); });
        return TheBall().Position();
    }
};

TEST_F(ServiceTest, EveryServeAimedIntoTheCourtClearsTheNetAndLandsOnItsMarker) {
    // Marks a serve that is swiped without a toss, which is graded Good.
    constexpr float kNoToss = -1.0f;
    const std::pair<float, Timing> ways[] = {{0.1f, Timing::Bad_Early},
                                             {kNoToss, Timing::Good},
                                             {0.4f, Timing::Good},
                                             {0.6f, Timing::Perfect},
                                             {0.95f, Timing::Bad_Late}};
    for (const auto& [airTime, grade] : ways) {
        for (const Vec2& travel : {Vec2(0.1f, 0), Vec2(-0.1f, 0.2f), Vec2(0, 0.9f)}) {
            for (const int stat : {0, 50}) {
                SCOPED_TRACE(testing::Message() << airTime << " s, swipe " << travel.y << ", stat " << stat);
                Begin(stat);
                airTime == kNoToss ? Swipe(travel) : TossAndSwipe(airTime, travel);
                const LaunchPtr serve = AwaitServe();
                EXPECT_EQ(serve->timing, grade);
                EXPECT_EQ(serve->isPerfect, grade == Timing::Perfect);
                if (serve->isOutOfBounds) continue;
                // Held by reference, so the count goes on rising after this line and the check
                // below sees the touch.
                const int& landings = Count(TheBall().OnTouchedGround);
                EXPECT_THAT(Flat(AwaitLanding()), IsNear(serve->endPosition, 0.3f));
                RunFrames();
                EXPECT_EQ(landings, 1);
            }
        }
    }
}

TEST_F(ServiceTest, WithoutTheTimedServeEveryTossIsGood) {
    WalkOn(R"({"GameConfiguration": {"timedServiceEnabled": false}})");
    Begin();
    TossAndSwipe(0.6f);
    EXPECT_EQ(AwaitServe()->timing, Timing::Good);
}

TEST_F(ServiceTest, ATossThatIsNotHitIsTakenAgainAndTheTimeOutThenServes) {
    const int& tosses = Count(Back().OnLauchUp);
    Begin();
    Swipe({});
    RunSeconds(0.6f);
    Swipe({});
    RunSeconds(1.5f);
    EXPECT_EQ(tosses, 1);
    EXPECT_TRUE(TheBall().Self().IsUnder(Back().Self()));

    const float timeOut = Bottom().service->Settings().timeOutTime;
    // The waits of 0.6, 0.6 and 1.5 seconds and the frames of two swipes have already used about
    // 2.75 seconds of the time-out, so they are added to what RunUntil still had to wait.
    EXPECT_NEAR(RunUntil([] { return TheBall().Velocity().y > 0.0f; }) + 2.75f, timeOut + 0.15f, 0.1f);
    EXPECT_EQ(AwaitServe()->type, LaunchType::Service);
}

TEST_F(ServiceTest, TheShortTutorialTakesOnlyATapAndNeverTimesOut) {
    Bottom().service->SetTutorialMode(true);
    const int& tosses = Count(Bottom().service->OnLaunchUp);
    Begin();
    Swipe({});
    RunSeconds(12);
    Swipe();
    RunSeconds(1);
    EXPECT_EQ(tosses, 0);
    EXPECT_FALSE(TheBall().IsFlying());
    TossAndSwipe(0.6f);
    EXPECT_TRUE(AwaitServe()->isPerfect);
}

TEST_F(ServiceTest, ALowConnectionHoldsTheServeBehindItsMarker) {
    Bottom().service->Init(Back(), Bottom(), false, true);
    const Object& marker = *Front().HUD().noConnectionIcon;
    ASSERT_TRUE(marker.IsActive());
    Swipe();
    const float waited = RunUntil([&] { return !marker.IsActive(); }) + 2 * kFrame;
    // The hold may last about 2 or about 3 seconds. Two frames are added above because the swipe
    // ran before RunUntil began to measure.
    EXPECT_THAT(waited, testing::AnyOf(testing::FloatNear(2, 0.03f), testing::FloatNear(3, 0.03f)));
    EXPECT_FALSE(TheBall().IsFlying());

    Bottom().service->Init(Back(), Bottom(), false, true);
    Bottom().service->ForceDisableService();
    EXPECT_FALSE(marker.IsActive());
    // Longer than the longest hold of 3 seconds, so the input is checked after a hold that was not
    // cancelled would have ended.
    RunSeconds(3.5f);
    EXPECT_FALSE(Bottom().Input().Enabled());
}

}  // namespace
