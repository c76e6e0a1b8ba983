/*
 * Checks the line drawn under a swipe, the free trail and the ball's trajectory, above all where a
 * new one starts while the last is still fading. Gestures go in through the input feed, and the
 * results are read from the renderers' points, widths, colours and enabled state.
 */
#include "engine/effects/polyline.h"
#include "engine/effects/trail.h"
#include "engine/effects/world_sprite.h"
#include "engine/input/input_feed.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "kit/camera/camera_manager.h"
#include "match/trails/straight_swipe_trail.h"
#include "match/trails/swipe_trail.h"
#include "match/trails/trajectory_display.h"
#include "support/court_test.h"

namespace {

using TrailsTest = CourtTest;

TEST_F(TrailsTest, TheSwipeLineFollowsTheFingerAndEachGestureClearsAway) {
    StraightSwipeTrail& trail = *CameraManager::Instance()->SwipeTrail();
    const Polyline& line = *trail.lineRenderer;
    const auto drag = [&](Vec2 to) {
        InputFeed::Press({100, 100});
        // Frames run between press, move and release so that the trail sees each as a separate
        // step.
        RunFrames();
        InputFeed::Move(to);
        RunSeconds(0.4f);
        InputFeed::Release(to);
        RunFrames();
    };
    trail.Enable();

    // A press without travel is no swipe, so the dot must not appear.
    drag({100, 100});
    EXPECT_FALSE(trail.dot->IsLive());
    drag({300, 100});
    RunSeconds(trail.displayTime + 0.1f);

    // It begins while the last one is fading.
    drag({200, 500});
    // The points are local to the line, so the last one goes through world space to the screen
    // before it is compared with the finger.
    const Vec3 end = CameraManager::Instance()->mainCamera->WorldToScreen(line.Self().ToWorld(line.points.back()));
    EXPECT_THAT(Vec2(end), IsNear(Vec2(200, 500), 0.1f));
    // Full width shows that the fade of the previous swipe is not thinning this one. The drag is
    // about 412 pixels long, which reaches the far end of the power gradient.
    EXPECT_EQ(line.widthMultiplier, 1.0f);
    EXPECT_EQ(trail.dot->color, trail.powerGradient.Evaluate(1.0f));
    RunSeconds(2);
    EXPECT_FALSE(line.IsLive() || trail.dot->IsLive());

    drag({200, 500});
    EXPECT_TRUE(line.IsLive());
}

// The free trail, placed in the match: it follows the finger at any speed, but draws only at more than half speed.
TEST_F(TrailsTest, TheFreeTrailDrawsNothingInSlowMotionAndItsDotGoesWithTheTrail) {
    auto& trail = Spawn<SwipeTrail>();
    trail.trailRenderer = trail.Self().Add<Trail>();
    trail.dot = Spawn<Image>(Sprite());
    const Vec2 finger{300, 500};
    for (const auto& [timeScale, drawn] : {std::pair(1.0f, true), {0.5f, false}, {0.2f, false}, {0.6f, true}}) {
        Time::SetScale(timeScale);
        InputFeed::Press({100, 100});
        RunFrames();
        InputFeed::Move(finger);
        RunFrames(2);
        EXPECT_EQ(trail.trailRenderer->Enabled(), drawn) << timeScale;
        EXPECT_TRUE(trail.dot->Enabled()) << timeScale;
        EXPECT_THAT(trail.Self().Position(), IsNear(Camera::Main()->ScreenToWorld({finger, trail.zDistance}), 1e-3f));
        InputFeed::Release(finger);
        RunFrames();
    }

    Time::SetScale(1.0f);
    // Stops 0.05 seconds short of the trail's lifetime and then steps 0.05 past it, so the dot has
    // to vanish together with the trail.
    RunSeconds(trail.trailRenderer->seconds - 0.05f);
    EXPECT_TRUE(trail.dot->Enabled());
    RunSeconds(0.1f);
    EXPECT_FALSE(trail.dot->Enabled());
}

TEST_F(TrailsTest, ANewTrajectoryOutlivesTheFadeOfTheLast) {
    TrajectoryDisplay& display = *TheBall().trajectoryDisplay;
    const Polyline& line = *display.lineRenderer;
    const float fullAlpha = line.colors.Evaluate(1.0f).a;
    display.Show({}, kUp);
    display.Hide();
    RunFrames(3);
    // Hiding again in the middle of a fade must not bring the line back to full alpha.
    display.Hide();
    EXPECT_LT(line.colors.Evaluate(1.0f).a, fullAlpha);

    display.Show({}, kForward);
    // A second is enough for a whole fade, as the end of this test shows, so a fade left over from
    // the last Hide would have lowered the alpha by now.
    RunSeconds(1);
    EXPECT_EQ(line.colors.Evaluate(1.0f).a, fullAlpha);
    EXPECT_EQ(line.points.size(), 3u);
    display.Hide();
    RunSeconds(1);
    EXPECT_FALSE(line.Enabled());
}

}  // namespace
