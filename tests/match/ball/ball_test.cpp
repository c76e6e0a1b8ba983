/*
 * Flies the real ball over the court and checks where it lands, which call ends a flight, and how
 * hit stops delay a spike. The fixture records the calls for ground, net and out in order, along
 * with the last position. Tests either run until such a call or let a fixed time pass and compare
 * the whole list.
 */
#include "engine/animation/animator.h"
#include "engine/physics/body.h"
#include "kit/character/character_model.h"
#include "match/ball/time_manager.h"
#include "match/player/character_physics.h"
#include "support/court_test.h"

namespace {

using testing::ElementsAre;

class BallTest : public CourtTest {
protected:
    BallTest() {
        Listen(TheBall().OnTouchedGround, "ground");
        Listen(TheBall().OnTouchedNet, "net");
        Listen(TheBall().OnOutside, "out");
    }

    void Listen(Event<Vec3>& event, std::string call) {
        event.Subscribe(&listener, [this, call](Vec3 position) {
            // Kept in order of arrival, while where holds just the latest position.
            calls.push_back(call);
            where = position;
        });
    }

    std::string AwaitCall() {
        // Calls left from an earlier flight would end the wait at once.
        calls.clear();
        RunUntil([&] { return !calls.empty(); });
        return calls.front();
    }

    std::vector<std::string> calls;
    Vec3 where;
};

TEST_F(BallTest, AnUntouchedBallLandsOnItsMarker) {
    // A fixed seed, so a shot that fails can be repeated by its number.
    Random random(5);
    for (int shot = 0; shot < 120; ++shot) {
        const Vec3 from(random.Range(-3, 3), random.Range(3.4f, 4), random.Range(1, 2));
        const Vec3 marker(random.Range(-3.5f, 3.5f), 0, random.Range(-7, -3.5f));
        TheBall().Self().SetPosition(from);
        // Even shots are lobbed and odd ones smashed, so both kinds of flight have to meet the
        // same marker.
        if (shot % 2 == 0) {
            Throw(from, marker, random.Range(3, 6), random.Range(1, 1.83f));
        } else {
            TheBall().Smash(Opponent(), marker, Top(), random.Range(12, 19), 0.5f);
        }
        ASSERT_EQ(AwaitCall(), "ground") << "shot " << shot;
        ASSERT_THAT(Flat(where), IsNear(marker, 0.3f)) << "shot " << shot;
    }
}

TEST_F(BallTest, EachFlightEndsInOneCall) {
    const int& crossings = Count(TheBall().OnChangeSide);
    // Too low to pass the net, so the side does not change.
    Throw({0, 1, 4}, {0, 0, -4}, 1.5f);
    RunSeconds(3);
    EXPECT_EQ(crossings, 0);
    Throw({0, 2, 4}, {6, 0, -4}, 4);
    RunSeconds(3);
    EXPECT_EQ(crossings, 1);
    TheBall().Self().SetPosition({0, 1, -9});
    TheBall().LaunchUp(4);
    RunSeconds(3);
    // The list is compared whole, so a "ground" after the net touch, or a second call for the same
    // flight, would fail here.
    EXPECT_THAT(calls, ElementsAre("net", "out"));
}

TEST_F(BallTest, AContactThatOutlastsTheGraceStillEndsTheFlight) {
    // Starts just above the floor and barely moves, so the contact begins almost at once and does
    // not begin anew. The call still has to come, about 0.15 s later.
    Throw({0, 0.13f, 3}, {0, 0, 2.99f}, 0);
    EXPECT_NEAR(RunUntil([&] { return !calls.empty(); }), 0.15f, 0.05f);
    EXPECT_THAT(calls, ElementsAre("ground"));
}

TEST_F(BallTest, ATouchInTheFrameOfTheLandingSavesTheBall) {
    Throw({0, 2, 3}, {0, 0, -3}, 4);
    // Stops in the very frame in which the flight ends. The launch below still cancels the call,
    // so the call must not go out together with the landing.
    RunUntil([] { return !TheBall().IsFlying(); });
    TheBall().Launch(Front(), Bottom(), {0, 0, -2}, 4, LaunchType::Receive, 0.0f, 1.0f);
    RunSeconds(1);
    EXPECT_THAT(calls, testing::IsEmpty());
}

TEST_F(BallTest, ASpikeWaitsOutItsHitStopAndTheHitterFinishesTheSameJump) {
    const int& launches = Count(TheBall().OnLaunch);
    const Animator& animator = *Opponent().Model().Animator();
    Opponent().Physics().AddForce({0.5f, 5, 0});
    RunSeconds(0.1f);
    TheBall().Self().SetPosition({0, 4, 1});
    // Returns at once, but the ball stays put until the hit stop is over; the launch's startTime
    // is that later moment.
    const LaunchPtr spike = TheBall().Smash(Opponent(), {0, 0, -6}, Top(), 20, 0);

    RunUntil([&] { return animator.speed == 0.0f; });
    const Vec3 frozenAt = Opponent().Position();
    EXPECT_EQ(TheBall().Position(), Vec3(0, 4, 1));
    EXPECT_NEAR(RunUntil([&] { return launches == 1; }), 0.08f, kFrame);
    EXPECT_EQ(Opponent().Position(), frozenAt);
    // The jump began at 5, so at height h the speed is the root of 25 - 2 * 9.81 * h, about 4.02
    // at 0.45. A jump that started over, or lost its speed in the freeze, would not match.
    EXPECT_NEAR(Opponent().Physics().Rb().Velocity().y, std::sqrt(25 - 2 * 9.81f * frozenAt.y), 0.01f);
    EXPECT_EQ(animator.speed, 1.0f);
    EXPECT_EQ(spike->startTime, Time::Now());

    RunSeconds(0.25f);
    // From (0, 4, 1) to (0, 0, -6) the way is (0, -4, -7), so at speed 20 the velocity is about
    // (0, -9.92, -17.37). It still has this value after a quarter of a second, so gravity does not
    // bend this spike.
    EXPECT_THAT(TheBall().Velocity(), IsNear(20.0f * Normalized(Vec3(0, -4, -7)), 1e-4f));
}

TEST_F(BallTest, WithoutHitStopsASpikeLeavesAtOnce) {
    TimeManager::Instance()->hitStopEnabled = false;
    const int& launches = Count(TheBall().OnLaunch);
    TheBall().Self().SetPosition({0, 3, 0.3f});
    TheBall().Counter(Opponent(), {0, 0, -4}, Top(), 14);
    // No frame has run since the call, so the launch happened inside it.
    EXPECT_EQ(launches, 1);
    EXPECT_EQ(TheBall().LaunchType(), LaunchType::Block);
}

TEST_F(BallTest, TheGlobalSlowDownComesBackToFullSpeed) {
    const int& ends = Count(TimeManager::Instance()->OnHitStopEnd);
    TimeManager::Instance()->DoHitstop();
    RunSeconds(0.15f);
    // The scale is down to a fifth here and must be back at exactly 1 by the next check, with its
    // end reported once.
    EXPECT_FLOAT_EQ(Time::Scale(), 0.2f);
    RunSeconds(0.25f);
    EXPECT_EQ(Time::Scale(), 1.0f);
    EXPECT_EQ(ends, 1);
}

}  // namespace
