/*
 * Checks that a camera's projection can be undone and which live camera counts as the main one,
 * with cameras spawned in each test.
 */
#include "engine/render/camera.h"

#include "support/engine_test.h"

namespace engine {
namespace {

using CameraTest = EngineTest;

TEST_F(CameraTest, ScreenAndWorldPointsConvertBothWays) {
    Camera& camera = Spawn<Camera>();
    camera.fieldOfView = 90;
    // At 90 degrees the view reaches as high as it is deep, so a point 10 up at depth 10 lands on
    // the top edge, 960.
    EXPECT_THAT(camera.WorldToScreen({0, 10, 10}), IsNear(Vec3(270, 960, 10), 1e-3f));
    EXPECT_LT(camera.WorldToScreen({0, 0, -1}).z, 0);

    camera.Self().SetPosition({1, 8, -13});
    camera.Self().LookAt({});
    for (const bool orthographic : {false, true}) {
        camera.orthographic = orthographic;
        EXPECT_THAT(camera.WorldToScreen(camera.ScreenToWorld({100, 700, 10})), IsNear(Vec3(100, 700, 10), 1e-2f));
    }
}

TEST_F(CameraTest, TheMainCameraIsTheLiveOneOfHighestPriority) {
    EXPECT_FALSE(Camera::Main());
    Camera& loading = Spawn<Camera>();
    Camera& match = Spawn<Camera>();
    // With equal priorities the camera spawned later wins.
    EXPECT_EQ(Camera::Main().Get(), &match);
    loading.priority = 1;
    EXPECT_EQ(Camera::Main().Get(), &loading);
    loading.Self().SetActive(false);
    EXPECT_EQ(Camera::Main().Get(), &match);
}

}  // namespace
}  // namespace engine
