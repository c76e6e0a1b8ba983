#include "engine/effects/polyline.h"
#include "engine/effects/world_sprite.h"
#include "engine/input/input_feed.h"
#include "kit/camera/camera_manager.h"
#include "match/trails/straight_swipe_trail.h"
#include "match/trails/trajectory_display.h"
#include "support/court_test.h"

namespace {

using TrailsTest = CourtTest;

TEST_F(TrailsTest, TheSwipeLineFollowsTheFingerAndEachGestureClearsAway) {
    StraightSwipeTrail& trail = *CameraManager::Instance()->SwipeTrail();
    const Polyline& line = *trail.lineRenderer;
    const auto drag = [&](Vec2 to) {
        InputFeed::Press({100, 100});
        RunFrames();
        InputFeed::Move(to);
        RunSeconds(0.4f);
        InputFeed::Release(to);
        RunFrames();
    };
    trail.Enable();

    drag({100, 100});
    EXPECT_FALSE(trail.dot->IsLive());
    drag({300, 100});
    RunSeconds(trail.displayTime + 0.1f);

    // It begins while the last one is fading.
    drag({200, 500});
    const Vec3 end = CameraManager::Instance()->mainCamera->WorldToScreen(line.Self().ToWorld(line.points.back()));
    EXPECT_THAT(Vec2(end), IsNear(Vec2(200, 500), 0.1f));
    EXPECT_EQ(line.widthMultiplier, 1.0f);
    EXPECT_EQ(trail.dot->color, trail.powerGradient.Evaluate(1.0f));
    RunSeconds(2);
    EXPECT_FALSE(line.IsLive() || trail.dot->IsLive());

    drag({200, 500});
    EXPECT_TRUE(line.IsLive());
}

TEST_F(TrailsTest, ANewTrajectoryOutlivesTheFadeOfTheLast) {
    TrajectoryDisplay& display = *TheBall().trajectoryDisplay;
    const Polyline& line = *display.lineRenderer;
    const float fullAlpha = line.colors.Evaluate(1.0f).a;
    display.Show({}, kUp);
    display.Hide();
    RunFrames(3);
    display.Hide();
    EXPECT_LT(line.colors.Evaluate(1.0f).a, fullAlpha);

    display.Show({}, kForward);
    RunSeconds(1);
    EXPECT_EQ(line.colors.Evaluate(1.0f).a, fullAlpha);
    EXPECT_EQ(line.points.size(), 3u);
    display.Hide();
    RunSeconds(1);
    EXPECT_FALSE(line.Enabled());
}

}  // namespace
