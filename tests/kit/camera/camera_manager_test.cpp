/*
 * Drives a camera manager wired by hand to a main camera, its rig, five virtual shots and a target
 * group. Each test calls the manager the way a match would, lets frames run, then reads the result
 * from the rig's live shot, the main shot's offset or the group's members. The fixture assigns all
 * references while the build scope is open.
 */
#include "kit/camera/camera_manager.h"

#include "engine/camera/camera_rig.h"
#include "engine/scene/template.h"
#include "support/engine_test.h"

namespace VARNOKGameKit {
namespace {

class CameraManagerTest : public EngineTest {
protected:
    CameraManagerTest() {
        const BuildScope wiring;
        cameras = Spawn<CameraManager>();
        cameras->mainCamera = Spawn<Camera>();
        rig = cameras->mainCamera->Self().Add<CameraRig>();
        for (auto* shot : {&cameras->vCamMain, &cameras->vCamServicePlayer, &cameras->vCamServiceOpponent,
                           &cameras->vCamVictoryPlayer, &cameras->vCamPause}) {
            *shot = Spawn<VirtualCamera>();
        }
        cameras->vCamVictoryPlayer->Self().SetActive(false);
        cameras->vCamMain->followOffset = {1, 2, 3};
        // A place of its own, away from the origin, so that the freeze test can tell that the main
        // camera stayed here when the pause shot went live.
        cameras->vCamMain->Self().SetPosition({7, 0, 0});
        cameras->targetGroup = Spawn<TargetGroup>();
        for (int i = 0; i < 4; ++i) cameras->targetGroup->members.push_back({Object::Create("Member"), 0.0f});
        cameras->_playerWeightUpdateDuration = cameras->_targetCircleWeightUpdateDuration = 1.0f;
    }

    Handle<VirtualCamera> SettledShot() {
        RunSeconds(1.0f);
        return rig->Live();
    }

    const TargetGroup::Member& Member(size_t slot) const { return cameras->targetGroup->members.at(slot); }

    Handle<CameraManager> cameras;
    Handle<CameraRig> rig;
};

TEST_F(CameraManagerTest, ARallyGoesFromTheServeShotToTheMainOneAndFreezes) {
    cameras->ResumeCamera();
    cameras->EnableOpponentServiceCamera();
    EXPECT_TRUE(SettledShot() == cameras->vCamServiceOpponent);
    cameras->DisableServiceCamera();
    EXPECT_TRUE(SettledShot() == cameras->vCamMain);
    cameras->StopCamera();
    EXPECT_TRUE(SettledShot() == cameras->vCamPause);
    EXPECT_EQ(cameras->mainCamera->Self().Position(), Vec3(7, 0, 0));
}

// Had the first tween kept running beside the second, slot 0 would have reached 1 by the end; it
// stands at 0.5 instead.
TEST_F(CameraManagerTest, OneWeightTweenServesBothPlayers) {
    cameras->SetPlayerWeight(0, 1.0f, false);
    RunSeconds(0.5f);
    cameras->SetPlayerWeight(1, 0.5f, false);
    RunSeconds(1.0f);
    EXPECT_NEAR(Member(0).weight, 0.5f, 1e-4f);
    EXPECT_EQ(Member(1).weight, 0.0f);
}

TEST_F(CameraManagerTest, TheVictoryShotFollowsTheNearerWinnerEvenWithATweenRunning) {
    const Handle<Object> far = Member(0).target;
    const Handle<Object> near = Member(1).target;
    far->SetPosition({0, 0, -3});
    near->SetPosition({0, 0, -5});
    // The circle's weight tween lasts one second and no frame runs before the victory setup, so
    // the two overlap.
    cameras->AddTargetCircle();
    cameras->InitVictoryCamera(far, near);
    cameras->EnableVictoryCamera();
    EXPECT_TRUE(SettledShot()->follow == near);
    // Slot 1 held the nearer winner at first, so finding the other one there shows that the slot
    // was rewritten.
    EXPECT_TRUE(Member(1).target == far);
    EXPECT_EQ(Member(1).radius, 1.2f);
}

TEST_F(CameraManagerTest, AMatchStartsOnTheAuthoredPresetAndTheCustomOneAppliesLive) {
    // Chosen before the manager's first frame, the preset must not replace the authored offset.
    CameraManager::ChangeCurrentDebugCamType(DebugCamType::CPI);
    RunFrames();
    EXPECT_EQ(cameras->vCamMain->followOffset, Vec3(1, 2, 3));

    CameraManager::ChangeCurrentDebugCamType(DebugCamType::Custom);
    CameraManager::StaticDebugCamPreset_Custom->FollowOffset = {4, 5, 6};
    cameras->UpdateCustomPreset();
    EXPECT_EQ(cameras->vCamMain->followOffset, Vec3(4, 5, 6));
}

}  // namespace
}  // namespace VARNOKGameKit
