/*
 * Plays the athlete's animations and checks when their events are raised, where the hands are
 * around then, and when the athlete is free again. The fixture builds one rig and counts its
 * events; ExpectEventAfter advances the animator to an exact moment, and ExpectFreeAfter ends a
 * move by checking the states and setting the count back to 0. Times within a move therefore add
 * up from its trigger, and each expected total covers the events since the last reset.
 */
#include "content/characters/athlete_rig.h"

#include "match/player/ball_reach.h"
#include "support/engine_test.h"

namespace {

// Where the ball is when a clip meets it, and how near a wrist must then be.
constexpr Vec3 kBumpPoint{0.0f, 1.0f, 0.55f};
constexpr Vec3 kSetPoint{0.0f, 1.9f, 0.3f};
constexpr float kTouchingDistance = 0.3f;

class AthleteRigTest : public EngineTest {
protected:
    AthleteRigTest() {
        model->OnAnimationEvent.Subscribe(model.Get(), [this] { ++events; });
        RunFrames();
    }

    Vec3 Bone(std::string_view name) const { return model->Self().FindDescendant(name)->Position(); }

    // Checks that the next event comes after just this long.
    void ExpectEventAfter(float seconds) {
        const int before = events;
        // Stops 2 ms short of the moment and then goes 0.1 ms past it. For 0.05 s there must be no
        // event by 0.048 s and one by 0.0501 s.
        animator->Advance(seconds - 0.002f);
        EXPECT_EQ(events, before);
        animator->Advance(0.002f + 1e-4f);
        EXPECT_EQ(events, before + 1);
    }

    void ExpectFreeAfter(float seconds, int eventsInAll) {
        RunSeconds(seconds);
        EXPECT_FALSE(model->AnimationLocked());
        EXPECT_EQ(animator->StateName(0), "MoveTree");
        EXPECT_EQ(animator->StateName(1), "UpperEmpty");
        EXPECT_EQ(std::exchange(events, 0), eventsInAll);
    }

    // These are built in the order of their declaration, and each needs the one before it.
    Handle<Object> player = Object::Create("Player");
    Handle<CharacterModel> model = AddAthleteRig(*player, "Model");
    Handle<Animator> animator = model->Animator();
    int events = 0;
};

TEST_F(AthleteRigTest, EachStanceHitsOnceWithTheHandsAtTheBallStandingOrRunning) {
    for (const float speed : {0.0f, 3.0f}) {
        for (const auto& [stance, ball] : {std::pair<std::string, Vec3>{"Receive", kBumpPoint},
                                           {"Pass", kSetPoint},
                                           {"Standing Attack", kSetPoint}}) {
            SCOPED_TRACE(stance);
            animator->SetFloat("Forward", speed);
            animator->Play(stance + " Prepare", 1);
            RunSeconds(0.5f);
            animator->Play(stance + " Hit", 1);
            ExpectEventAfter(0.05f);
            RunSeconds(0.1f);
            EXPECT_THAT(Bone("HandR"), IsNear(ball, kTouchingDistance));
            // Unlike the attack and the dig in the next test, a stance hit played on layer 1 must
            // not lock the athlete.
            EXPECT_FALSE(model->AnimationLocked());
            ExpectFreeAfter(0.7f, 1);
        }
    }
}

TEST_F(AthleteRigTest, AnAttackAndADigLockTheAthleteUntilTheyAreOver) {
    animator->SetTrigger("Attack");
    ExpectEventAfter(0.08f);
    RunSeconds(0.06f);
    EXPECT_THAT(Bone("HandR"), IsNear(Vec3(0.15f, 1.95f, 0.4f), kTouchingDistance));
    EXPECT_TRUE(model->AnimationLocked());
    ExpectFreeAfter(0.5f, 1);

    animator->SetInt("NextAction", 8);
    ExpectEventAfter(0.05f);
    RunSeconds(0.06f);
    EXPECT_THAT(Bone("HandR"), IsNear(Vec3(0.0f, 0.35f, 0.9f), kTouchingDistance));
    EXPECT_TRUE(model->AnimationLocked());
    ExpectFreeAfter(0.9f, 1);
}

TEST_F(AthleteRigTest, ASpikeOrderedEarlyWaitsForTheTakeOffAndStaysLockedUntilTheLanding) {
    animator->SetTrigger("Jump");
    // Set together with the jump, the spike has to wait: the event at 0.2 s is the jump's, and the
    // spike's own follows 0.05 s later.
    animator->SetTrigger("Spike");
    ExpectEventAfter(0.2f);
    ExpectEventAfter(0.05f);
    RunSeconds(0.06f);
    EXPECT_THAT(Bone("HandR"), IsNear(Vec3(0.15f, 2.0f, 0.35f), kTouchingDistance));
    // Waits long past the hit to show that time alone does not end the lock; Land does.
    RunSeconds(1.2f);
    EXPECT_TRUE(model->AnimationLocked());
    animator->SetTrigger("Land");
    ExpectFreeAfter(0.25f, 2);
}

TEST_F(AthleteRigTest, ALandingAfterAResetDoesNotCutTheNextJumpShort) {
    animator->SetTrigger("Jump");
    RunSeconds(0.5f);
    animator->Play("MoveTree");
    // No jump is left to use this trigger. If it stayed set, it could end the next jump before its
    // event at 0.2 s.
    animator->SetTrigger("Land");
    ExpectFreeAfter(0.5f, 1);
    animator->SetTrigger("Jump");
    ExpectEventAfter(0.2f);
}

TEST_F(AthleteRigTest, ABlockRaisesTwoEventsAndLeansTowardsTheBall) {
    model->JumpBlock();
    model->Block();
    ExpectEventAfter(0.06f);
    ExpectEventAfter(0.1f);
    RunSeconds(0.3f);
    EXPECT_THAT((Bone("HandL") + Bone("HandR")) / 2.0f, IsNear(Vec3(0.0f, 2.0f, 0.3f), 0.2f));
    // The middle of the hands was near x = 0; leaning to this side must bring even the right hand
    // beyond -0.2.
    model->SetBlockDirection(-1.0f);
    RunFrames();
    EXPECT_LT(Bone("HandR").x, -0.2f);
    EXPECT_TRUE(model->AnimationLocked());
    animator->SetTrigger("Land");
    ExpectFreeAfter(0.25f, 2);
}

TEST_F(AthleteRigTest, BothServesTossAndHitAndAnUnhitTossStartsOver) {
    const auto takeBall = [&] {
        animator->SetTrigger("PrepareService");
        RunSeconds(0.3f);
        EXPECT_THAT(model->BallContainer()->Position(), IsNear(Vec3(0.08f, 1.6f, 0.45f), 0.06f));
    };
    takeBall();
    animator->SetTrigger("Serve");
    ExpectEventAfter(0.15f);
    ExpectEventAfter(0.5f);
    EXPECT_THAT(Bone("HandR"), IsNear(Vec3(0.05f, 1.9f, 0.5f), kTouchingDistance));
    ExpectFreeAfter(0.4f, 2);

    // The same trigger tosses and hits. The first toss runs out and the ball is taken anew; after
    // the second, one more trigger hits, which makes 3 events: two tosses and a hit.
    for (int toss = 0; toss < 2; ++toss) {
        takeBall();
        animator->SetTrigger("Serve_TapLaunch");
        ExpectEventAfter(0.2f);
        RunSeconds(1.0f);
    }
    animator->SetTrigger("Serve_TapLaunch");
    ExpectEventAfter(0.06f);
    EXPECT_THAT(Bone("HandR"), IsNear(Vec3(0.05f, 2.0f, 0.5f), kTouchingDistance));
    ExpectFreeAfter(0.4f, 3);
}

TEST_F(AthleteRigTest, FeetOnTheSandDoNotSkateAtAnySpeedOrHeading) {
    constexpr float kStep = 1.0f / 240;
    constexpr Vec3 kSole{0.0f, -0.09f, 0.14f};
    const Handle<Object> foot = model->Self().FindDescendant("FootR");
    for (const Vec3& velocity :
         {Vec3(0, 0, 3), {0, 0, 5}, {0, 0, 8}, {0, 0, -3}, {0, 0, -5}, {3, 0, 0}, {-5, 0, 0}, {2, 0, 2}}) {
        animator->SetFloat("Sideward", velocity.x);
        animator->SetFloat("Forward", velocity.z);
        RunSeconds(1);
        std::vector<float> slips;
        for (int step = 0; step < 480; ++step) {
            const Vec3 before = foot->ToWorld(kSole);
            animator->Advance(kStep);
            const Vec3 after = foot->ToWorld(kSole);
            // The player stays in place, so a planted sole should move at minus the velocity, and
            // what is left of the sum is the slip. When running forward at 3, a sole that moves
            // back at 3 gives 0.
            if (after.y < 0.02f) slips.push_back(glm::length(Flat(after - before) / kStep + velocity));
        }
        ASSERT_GT(slips.size(), 50u) << testing::PrintToString(velocity);
        std::ranges::sort(slips);
        // The median keeps the brief moments of landing and lifting from deciding the result. At a
        // speed of 5 the limit is 1.5.
        EXPECT_LT(slips[slips.size() / 2], 0.3f * glm::length(velocity)) << testing::PrintToString(velocity);
    }
}

// A hand keyed past its shoulder, or a palm keyed through its forearm, spins a bone round in one frame.
TEST_F(AthleteRigTest, NoBoneFlipsInAnyState) {
    constexpr float kLargestTurn = 75.0f;
    const AnimationMachine& machine = *AthleteMachine();
    for (const AnimationMachine::Layer& layer : machine.layers) {
        for (const AnimationMachine::State& state : layer.states) {
            ClipMix mix;
            state.motion.Weigh(machine.parameters, 1.0f, 1.0f, mix);
            if (mix.Empty()) continue;
            const std::vector<Pose>& frames = mix.Lead().frames;
            for (size_t frame = 1; frame < frames.size(); ++frame) {
                for (size_t bone = 0; bone < frames[frame].size(); ++bone) {
                    // The dot product of two unit quaternions is the cosine of half the angle
                    // between them, so 75 degrees gives a limit of cos 37.5, about 0.79. The sign
                    // is dropped because q and -q are the same rotation.
                    const float likeness = glm::dot(frames[frame - 1][bone].rotation, frames[frame][bone].rotation);
                    EXPECT_GT(std::abs(likeness), std::cos(glm::radians(kLargestTurn / 2)))
                        << state.name << ": " << machine.skeleton.bones[bone].name << " at frame " << frame;
                }
            }
        }
    }
}

TEST_F(AthleteRigTest, HandsStretchToABallOffTheMarkAndRelaxAfterIt) {
    Object& ball = Object::Create("Ball");
    model->Self().Get<BallReach>()->ball = ball;
    const Vec3 foot = Bone("FootR");
    // Each offset is longer than kTouchingDistance, the shortest being about 0.39, so hands that
    // merely meet kBumpPoint would miss and have to stretch.
    for (const Vec3& offset : {Vec3(0.45f, 0.1f, 0), {-0.3f, 0.45f, 0}, {0, -0.3f, 0.25f}}) {
        ball.SetPosition(kBumpPoint + offset);
        animator->Play("Receive Hit", 1);
        RunSeconds(0.1f);
        EXPECT_THAT((Bone("HandL") + Bone("HandR")) / 2.0f, IsNear(ball.Position(), kTouchingDistance));
        EXPECT_THAT(Bone("FootR"), IsNear(foot, 0.12f));
        RunSeconds(1.5f);
        EXPECT_GT(Bone("HandR").x - Bone("HandL").x, 0.6f);
        EXPECT_NEAR(Bone("Hips").x, 0.0f, 0.05f);
    }
}

TEST_F(AthleteRigTest, AnEarlyAttackKeepsItsHandUpUntilTheBallHasComeDown) {
    Object& ball = Object::Create("Ball");
    model->Self().Get<BallReach>()->ball = ball;
    animator->SetTrigger("Attack");
    // Lowers the ball from 4.5 by 0.1 a step, about 25 steps in all. The hand must still be up
    // when the ball arrives, and the athlete is free soon after.
    for (float height = 4.5f; height > 2.0f; height -= 0.1f) {
        ball.SetPosition({0.15f, height, 0.4f});
        RunFrames();
    }
    EXPECT_THAT(Bone("HandR"), IsNear(ball.Position(), kTouchingDistance));
    ExpectFreeAfter(0.2f, 1);
}

TEST_F(AthleteRigTest, AnAthleteOnShowCheersAnUpgradeAndGoesBackToStandingAtEase) {
    // A second rig on the same player, in a role that comes to rest in Showcase and not in
    // MoveTree.
    const Handle<Animator> shown = AddAthleteRig(*player, "Shown", AthleteRole::OnShow).Animator();
    shown->SetTrigger("Upgrade");
    RunSeconds(0.5f);
    EXPECT_EQ(shown->StateName(), "Upgrade");
    RunSeconds(1.5f);
    EXPECT_EQ(shown->StateName(), "Showcase");
}

}  // namespace
