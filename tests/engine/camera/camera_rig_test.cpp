/*
 * Checks where a camera with a CameraRig ends up when virtual cameras compete, follow a target or
 * frame a group. Each test spawns shots, runs frames so that the rig moves the camera, and then
 * reads the camera's position.
 */
#include "engine/camera/camera_rig.h"

#include "engine/render/camera.h"
#include "support/engine_test.h"

namespace engine {
namespace {

class CameraRigTest : public EngineTest {
protected:
    CameraRigTest() { camera.Self().Add<CameraRig>(); }

    VirtualCamera& AddShot(const Vec3& position) {
        VirtualCamera& shot = Spawn<VirtualCamera>();
        shot.Self().SetPosition(position);
        shot.blendSeconds = 1.0f;
        return shot;
    }

    float CameraX() const { return camera.Self().Position().x; }

    Camera& camera = Spawn<Camera>();
};

TEST_F(CameraRigTest, CutsToTheFirstShotAndBlendsToAHigherOrLaterOne) {
    VirtualCamera& first = AddShot({2, 0, 0});
    RunFrames();
    EXPECT_EQ(CameraX(), 2.0f);

    // At equal priority the later shot wins. Half of the one-second blend from 2 to 4 gives 3.
    AddShot({4, 0, 0});
    RunSeconds(0.5f);
    EXPECT_NEAR(CameraX(), 3.0f, 1e-3f);

    // An interrupted blend goes on from the picture on screen.
    ++first.priority;
    RunFrames();
    EXPECT_NEAR(CameraX(), 3.0f, 0.01f);
    RunSeconds(1.0f);
    EXPECT_EQ(CameraX(), 2.0f);
}

TEST_F(CameraRigTest, DampingDoesNotDependOnTheFrameRate) {
    VirtualCamera& shot = AddShot({});
    shot.follow = Object::Create("Runner");
    shot.followDamping = Vec3(2.0f);
    for (const int frames : {5, 60}) {
        shot.follow->SetPosition({});
        // Drops the state left by the previous round, so that the camera starts at 0 again and is
        // not damped from 9.
        shot.previousStateValid = false;
        RunFrames();
        shot.follow->SetPosition({10, 0, 0});
        RunFrames(frames, 1.0f / static_cast<float>(frames));
        // With a damping of 2, a tenth of the way is left after one second, whether it is cut into
        // 5 frames or 60.
        EXPECT_NEAR(CameraX(), 9.0f, 1e-3f);
    }
}

TEST_F(CameraRigTest, FramesTheMembersThatCountWithinItsDistances) {
    TargetGroup& group = Spawn<TargetGroup>();
    for (const auto& [x, weight] : {std::pair(-1.0f, 1.0f), {5.0f, 1.0f}, {100.0f, 0.0f}}) {
        group.members.push_back({Object::Create("Member"), weight, 1.0f});
        group.members.back().target->SetPosition({x, 0, 0});
    }
    VirtualCamera& shot = AddShot({});
    shot.follow = shot.lookAt = group.Self();
    shot.followOffset = {0, 0, -3};
    shot.fieldOfView = 90.0f;
    shot.framingFill = 0.5f;
    RunFrames();
    // The members at -1 and 5 with radius 1 span -2 to 6, so the centre is 2 and the half width 4;
    // the weightless one at 100 is ignored. At 90 degrees the picture's half width is distance
    // times aspect, and a fill of 0.5 needs 4 to be half of that, hence 8 / aspect.
    EXPECT_THAT(camera.Self().Position(), IsNear(Vec3(2, 0, -8.0f / camera.Aspect()), 1e-3f));

    shot.maximumDistance = 6.0f;
    RunFrames();
    EXPECT_THAT(camera.Self().Position(), IsNear(Vec3(2, 0, -6), 1e-3f));
}

}  // namespace
}  // namespace engine
