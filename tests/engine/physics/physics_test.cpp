/*
 * Runs whole scenes through the physics step and checks motion, contacts, triggers, casts, joints
 * and the pose shown between steps. Box and Ball build the actors, a Witness writes down the
 * callbacks it receives, and a Probe runs a test's own code inside a step or late in a frame.
 * RunSteps advances by whole steps of 0.02 seconds and then shows the stepped poses, so positions
 * can be compared with worked-out values. Plain RunFrames leaves the interpolated poses instead.
 */
#include "engine/physics/physics.h"

#include <functional>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/contact.h"
#include "engine/physics/joint.h"
#include "engine/scene/template.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using testing::ElementsAre;

constexpr float kRadius = 0.12f;

// Notes each change of phase, so that a run of stays is one entry.
class Witness : public Component, public ContactListener {
public:
    std::vector<std::string> heard;
    Vec3 point;
    Vec3 normal;
    // Runs last in OnContactBegin, after the notes are made, because it may destroy the object
    // that owns this witness.
    std::function<void()> onBegin;

    void OnContactBegin(const Contact& contact) override {
        point = contact.point;
        normal = contact.normal;
        Note("begin", contact.other);
        if (onBegin) onBegin();
    }
    void OnContactStay(const Contact& contact) override { Note("stay", contact.other); }
    void OnContactEnd(const Contact& contact) override { Note("end", contact.other); }

protected:
    void Note(const std::string& phase, const Collider& other) {
        const std::string entry = phase + " " + other.Self().name;
        // Only a repeat of the very last entry is dropped, so stays on two colliders that
        // alternate would all be listed.
        if (heard.empty() || heard.back() != entry) heard.push_back(entry);
    }
};

class TriggerWitness : public Witness, public TriggerListener {
    void OnTriggerBegin(Collider& other) override { Note("enter", other); }
    void OnTriggerStay(Collider& other) override { Note("inside", other); }
    void OnTriggerEnd(Collider& other) override { Note("leave", other); }
};

class Probe : public Component {
public:
    // Both hooks start as empty lambdas, so a test can set one alone; calling an empty
    // std::function would throw.
    std::function<void()> onStep = [] {};
    std::function<void()> onLateFrame = [] {};

private:
    void OnPhysicsStep() override { onStep(); }
    void OnLateFrame() override { onLateFrame(); }
};

class PhysicsTest : public EngineTest {
protected:
    static BoxCollider& Box(std::string name, Vec3 position, Vec3 size) {
        Object& object = Object::Create(std::move(name));
        object.SetPosition(position);
        auto& box = object.Add<BoxCollider>();
        box.size = size;
        box.bounce = 1.0f;
        return box;
    }

    // The centre is at -1 and the height is 2, which puts the surface at y = 0.
    static BoxCollider& Ground() { return Box("Ground", {0, -1, 0}, {60, 2, 60}); }
    static BoxCollider& Net() { return Box("Net", {0, 2, 0}, {20, 4, 0.02f}); }

    static Body& Ball(Vec3 position, Vec3 velocity = {}, float bounce = 0.0f) {
        Object& object = Object::Create("Ball");
        object.SetPosition(position);
        auto& sphere = object.Add<SphereCollider>();
        sphere.radius = kRadius;
        sphere.bounce = bounce;
        auto& body = object.Add<Body>();
        // Fast shots cover more than their own diameter in a step, so they need continuous
        // collision.
        body.continuous = true;
        body.SetVelocity(velocity);
        return body;
    }

    // Leaves every object at its stepped pose.
    void RunSteps(int count) {
        RunFrames(count, Time::kPhysicsStep);
        Physics::ShowStepped();
    }
};

TEST_F(PhysicsTest, FreeFlightIsOnTheExactParabolaUnderWorldOrOwnGravity) {
    const Vec3 start(1, 2, -6), velocity(1, 9, 7), ownGravity(0, -18, 0);
    Body& plain = Ball(start, velocity);
    Body& heavy = Ball(start + kRight, velocity);
    heavy.usesWorldGravity = false;
    heavy.Self().Add<Probe>().onStep = [&] { heavy.Accelerate(ownGravity); };

    RunSteps(100);

    // 100 steps are 2 seconds, so v * t + g * t * t / 2 becomes 2v + 2g. Adding velocity once per
    // step without correction would put the heavy ball off by 18 * 2 * 0.02 / 2 = 0.36, far
    // outside the margin.
    EXPECT_THAT(plain.Self().Position(), IsNear(start + 2.0f * velocity + 2.0f * Physics::Gravity(), 1e-3f));
    EXPECT_THAT(heavy.Self().Position(), IsNear(start + kRight + 2.0f * velocity + 2.0f * ownGravity, 1e-3f));
    EXPECT_THAT(heavy.Velocity(), IsNear(velocity + 2.0f * ownGravity, 1e-3f));
}

TEST_F(PhysicsTest, AFastBallNeverPassesAThinNetEvenOffTheGround) {
    Ground();
    Net();
    Random random(7);
    for (int shot = 0; shot < 400; ++shot) {
        const Vec3 start(random.Range(-3, 3), random.Range(0.2f, 3), random.Range(-6, -2));
        const Vec3 aim(random.Range(-3, 3), random.Range(-0.1f, 2), 0);
        // At 25 units a second the ball moves 0.5 per step, while the net is 0.02 thick. The
        // longest way to the net is about 9, and 25 steps cover 12.5. Aims below y = 0 make some
        // shots meet the ground first.
        Body& ball = Ball(start, 25.0f * Normalized(aim - start), 0.3f);
        auto& witness = ball.Self().Add<Witness>();
        RunSteps(25);
        ASSERT_LT(ball.Self().Position().z, 0.0f) << "shot " << shot;
        ASSERT_THAT(witness.heard, testing::Contains("begin Net")) << "shot " << shot;
        // Each ball is gone before the next shot, so that balls cannot hit one another.
        ball.Self().Destroy();
        RunSteps(1);
    }
}

TEST_F(PhysicsTest, ABallBouncesWhereItsParabolaMeetsTheGroundAndComesToRest) {
    Ground();
    // Going up at 9.81 * 0.505 takes the ball back to its starting height after 1.01 seconds. That
    // lies midway between two steps, so a contact placed at a step's end would miss z = 12.12 by
    // 0.12.
    Body& ball = Ball({0, kRadius, 0}, {0, 9.81f * 0.505f, 12}, 0.5f);
    ball.angularDamping = 0.99f;
    RunSteps(5);
    // Added once the ball is in the air, because it starts out touching the ground and that
    // contact would be noted first.
    auto& witness = ball.Self().Add<Witness>();

    while (witness.heard.empty()) RunSteps(1);
    EXPECT_THAT(witness.point, IsNear(Vec3(0, 0, 12 * 1.01f), 0.03f));
    EXPECT_THAT(witness.normal, IsNear(kUp, 1e-2f));
    // The ball lands at about 4.95 and leaves at half of that. Averaging its bounce of 0.5 with
    // the ground's 1 would give 3.7.
    EXPECT_NEAR(ball.Velocity().y, 2.5f, 0.3f);

    RunSteps(400);
    EXPECT_THAT(ball.Velocity(), IsNear(Vec3(), 0.01f));
    EXPECT_NEAR(ball.Self().Position().y, kRadius, 0.005f);
}

TEST_F(PhysicsTest, BothEndsHearBeginStayAndEndEvenWhileDisabled) {
    auto& ground = Ground().Self().Add<Witness>();
    Object& player = Object::Create("Player");
    player.SetPosition({0, 0.5f, 0});
    // The collider sits on a child of the object with the body. The player's witness hears its
    // contacts all the same, while the ground is told the name of the child.
    player.AddChild("Model").Add<CapsuleCollider>().center = kUp;
    auto& body = player.Add<Body>();
    body.lockRotation = true;
    auto& witness = player.Add<Witness>();
    witness.SetEnabled(false);

    RunSteps(50);
    EXPECT_THAT(player.Position(), IsNear(Vec3(), 0.02f));
    body.AddVelocity({1, 5, 0});
    // The jump is still rising after these 0.2 seconds, so the contact has ended and no second one
    // has begun.
    RunSteps(10);

    EXPECT_THAT(witness.heard, ElementsAre("begin Ground", "stay Ground", "end Ground"));
    EXPECT_THAT(ground.heard, ElementsAre("begin Model", "stay Model", "end Model"));
    EXPECT_THAT(player.Up(), IsNear(kUp, 1e-6f));
}

TEST_F(PhysicsTest, AListenerMayDestroyOrDeactivateBothEnds) {
    const Handle<Object> ground = Ground().Self();
    const Handle<Object> ball = Ball({0, 0.2f, 0}).Self();
    const Handle<Object> bystander = Ball({1, 0.2f, 0}).Self();
    ball->Add<Witness>().onBegin = [&] {
        ball->Destroy();
        ground->SetActive(false);
        ground->Destroy();
    };

    // Each frame is ten steps long, so the steps after the contact run in the same frame, with
    // both ends already destroyed. The bystander falls past -1 because its ground is gone.
    RunFrames(5, 0.2f);

    EXPECT_FALSE(ball || ground);
    EXPECT_LT(bystander->Position().y, -1.0f);
}

TEST_F(PhysicsTest, AKinematicBodyFollowsItsTransformAndAnyBodyCanBeMoved) {
    Object& hand = Object::Create("Hand");
    Body& ball = Ball({}, {3, 0, 0});
    ball.Self().SetParent(hand);
    // Turning kinematic drops the velocity of 3; from then on the ball goes where its parent
    // carries it.
    ball.SetKinematic(true);
    hand.SetPosition({0, 5, 0});
    RunSteps(10);
    EXPECT_EQ(ball.Self().Position(), Vec3(0, 5, 0));
    EXPECT_EQ(ball.Velocity(), Vec3());

    BoxCollider& tray = Box("Tray", {9, 0, 0}, Vec3(1));
    tray.Self().Add<Body>().SetKinematic(true);
    ball.SetKinematic(false);
    // Lets the ball move freely for a moment, so that the positions set next have to override a
    // body in motion.
    RunFrames(5);
    ball.Self().SetPosition({4, 2, 0});
    tray.Self().SetPosition({4, 0, 0});
    RunSteps(60);
    // The tray's top is 0.5 above its centre, and the ball rests one radius higher.
    EXPECT_THAT(ball.Self().Position(), IsNear(Vec3(4, 0.5f + kRadius, 0), 0.01f));
}

TEST_F(PhysicsTest, DisabledCollidersTriggersAndUnmatchedLayersStopNothing) {
    const std::function<void(Collider&)> ways[] = {
        [](Collider& floor) { floor.SetEnabled(false); },
        [](Collider& floor) { floor.isTrigger = true; },
        [](Collider& floor) { floor.Self().layer = 31; },
        [](Collider&) { Physics::SetLayersCollide(0, 0, false); },
    };
    for (const auto& open : ways) {
        // Starts afresh for each way, because layer settings and the opened floor would carry over
        // to the next.
        Restart();
        // Has no effect until a floor is moved to layer 31, which just the third way does.
        Physics::SetLayersCollide(31, 0, false);
        Collider& floor = Ground();
        Body& ball = Ball(kUp);
        RunSteps(40);
        // The floor must hold the ball first. It is then opened under a resting ball, which has to
        // start falling again.
        ASSERT_GT(ball.Self().Position().y, 0.0f);
        open(floor);
        RunSteps(40);
        EXPECT_LT(ball.Self().Position().y, -2.0f);
    }
}

TEST_F(PhysicsTest, ATriggerReportsWhatPassesThroughIt) {
    Ground();
    BoxCollider& gate = Box("Gate", {0, 0.5f, 0}, {1, 2, 1});
    gate.isTrigger = true;
    auto& atGate = gate.Self().Add<TriggerWitness>();
    Body& ball = Ball({0, 1, -2}, {0, 0, 5});
    // Without gravity the ball flies level from z = -2 to 2 in 40 steps and crosses the gate,
    // which reaches from -0.5 to 0.5.
    ball.usesWorldGravity = false;
    auto& atBall = ball.Self().Add<TriggerWitness>();

    RunSteps(40);

    // The gate also reaches 0.5 into the ground, yet two colliders without bodies report nothing
    // to each other.
    EXPECT_THAT(atGate.heard, ElementsAre("enter Ball", "inside Ball", "leave Ball"));
    EXPECT_THAT(atBall.heard, ElementsAre("enter Gate", "inside Gate", "leave Gate"));
}

TEST_F(PhysicsTest, BoundsFollowRotationAndScale) {
    Object& object = Object::Create("Zone");
    object.SetPosition({1, 0, 0});
    object.SetRotation(Euler({0, 90, 0}));
    object.SetLocalScale(2.0f);
    auto& capsule = object.Add<CapsuleCollider>();
    capsule.center = kForward;
    capsule.axis = CapsuleCollider::Axis::Z;
    capsule.height = 3.0f;
    auto& box = object.Add<BoxCollider>();
    box.size = {1, 2, 3};

    // The yaw turns forward into +x, and the scale doubles it, so the capsule's centre is at 1 + 2
    // = 3. Its height of 3 becomes 6 along x, from 0 to 6.
    EXPECT_THAT(capsule.WorldBounds().min, IsNear(Vec3(0, -1, -1), 1e-5f));
    EXPECT_THAT(capsule.WorldBounds().max, IsNear(Vec3(6, 1, 1), 1e-5f));
    // Scaled to 2, 4, 6, and the quarter turn swaps x and z.
    EXPECT_THAT(box.WorldBounds().Size(), IsNear(Vec3(6, 4, 2), 1e-5f));
}

TEST_F(PhysicsTest, CastsFindTheNearestSolidOnTheirLayers) {
    const Handle<Collider> ground = Ground();
    const Handle<Collider> shelf = Box("Shelf", {0, 2, 0}, Vec3(1));
    shelf->Self().layer = 3;
    Box("Trigger", {0, 4, 0}, Vec3(1)).isTrigger = true;

    // The direction need not have unit length. The ray passes through the trigger box and stops at
    // the shelf's top, 2 + 0.5.
    const auto ray = Physics::CastRay({0, 5, 0}, -2.0f * kUp, 10);
    ASSERT_TRUE(ray && ray->collider == shelf);
    EXPECT_THAT(ray->point, IsNear(Vec3(0, 2.5f, 0), 1e-3f));
    EXPECT_THAT(ray->normal, IsNear(kUp, 1e-3f));
    EXPECT_TRUE(Physics::CastRay({0, 5, 0}, -kUp, 10, LayerMask::Of(0)).value().collider == ground);
    // Starts inside the shelf, which is therefore not hit.
    EXPECT_TRUE(Physics::CastRay({0, 2, 0}, -kUp, 10).value().collider == ground);
    // Passes beside the shelf, whose edge is at 0.5, and ends 0.01 above the ground.
    EXPECT_FALSE(Physics::CastRay({0.7f, 5, 0}, -kUp, 4.99f));
    // The distance is how far the centre travels: it stops at 2.5 + 0.3, and 5 - 2.8 = 2.2. The
    // next sphere is 0.2 beyond the edge, less than its radius, so it still catches the shelf.
    EXPECT_NEAR(Physics::CastSphere({0.2f, 5, 0}, 0.3f, -kUp, 10).value().distance, 2.2f, 1e-3f);
    EXPECT_TRUE(Physics::CastSphere({0.7f, 5, 0}, 0.3f, -kUp, 10).value().collider == shelf);
}

TEST_F(PhysicsTest, ARagdollFallsInOnePieceWithinItsLimits) {
    Ground();
    std::vector<Handle<Body>> limbs;
    {
        const BuildScope scope;
        for (int i = 0; i < 4; ++i) {
            // Each bone is a child of the one before and starts at its far end, which makes a
            // chain 2 units long.
            Object& bone = i == 0 ? Object::Create("Hips") : limbs.back()->Self().AddChild("Bone", 0.5f * kUp);
            auto& capsule = bone.Add<CapsuleCollider>();
            capsule.center = 0.25f * kUp;
            capsule.radius = 0.1f;
            capsule.height = 0.5f;
            if (i > 0) bone.Add<Joint>().connected = limbs.back();
            limbs.push_back(bone.Add<Body>());
            // Kinematic limbs keep the pose given to the root below; they are let go after a few
            // steps.
            limbs.back()->SetKinematic(true);
        }
    }
    limbs[0]->Self().SetPosition(kUp);
    // Tilted, so that the chain topples and does not stay balanced on end.
    limbs[0]->Self().SetRotation(Euler({10, 0, 5}));
    RunSteps(5);
    for (const auto& limb : limbs) limb->SetKinematic(false);

    RunSeconds(4);
    for (size_t i = 1; i < limbs.size(); ++i) {
        const Object& bone = limbs[i]->Self();
        // A joint that holds keeps each bone at its place on its parent, even though the bodies
        // move separately.
        EXPECT_THAT(bone.LocalPosition(), IsNear(0.5f * kUp, 0.03f));
        EXPECT_GT((bone.LocalRotation() * kUp).y, std::cos(glm::radians(50.0f)));
        EXPECT_NEAR(bone.Position().y, 0.1f, 0.15f);
    }
    // Takes out a limb with a joint to the one before it and the next limb as its child. The steps
    // that follow have nothing to compare; they just have to run through.
    limbs[2]->Self().Destroy();
    RunSteps(5);
}

TEST_F(PhysicsTest, LateCallsSeeEvenMotionAtAnyFrameRate) {
    Body& ball = Ball({}, {10, 0, 0});
    ball.usesWorldGravity = false;
    RunFrames(2);
    ball.Self().Add<Probe>().onLateFrame = [&] {
        // What is shown lags one physics step behind the clock, as it lies between the last two
        // steps. The frame lengths cover frames without a step, at 1/144, and frames with several,
        // at 0.07.
        EXPECT_NEAR(ball.Self().Position().x, 10 * (Time::Now() - Time::kPhysicsStep), 1e-3);
    };
    RunFrames(20);
    RunFrames(20, 1 / 144.0f);
    RunFrames(5, 0.07f);
}

TEST_F(PhysicsTest, TheSameStartGivesTheSameStepsAtAnyFrameRate) {
    const auto play = [&](float frameSeconds) {
        Restart();
        Ground();
        Net();
        // The same seed in each play gives the same twelve balls, so the frame rate is the only
        // difference.
        Random random(3);
        std::vector<Vec3> path;
        for (int i = 0; i < 12; ++i) {
            Body& ball = Ball(random.InsideUnitSphere() + Vec3(0, 2, -2), 4.0f * random.InsideUnitSphere(), 0.6f);
            ball.Self().Add<Probe>().onStep = [&] { path.push_back(ball.Self().Position()); };
        }
        while (path.size() < 2400) RunFrames(1, frameSeconds);
        // 2400 entries are 200 steps of 12 balls. A long frame can run steps beyond that, so the
        // surplus is cut before the exact comparison.
        path.resize(2400);
        return path;
    };
    EXPECT_TRUE(play(kFrame) == play(0.047f));
}

}  // namespace
}  // namespace engine
