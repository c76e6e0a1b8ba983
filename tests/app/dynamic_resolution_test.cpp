/*
 * Feeds made-up GPU times to the controller and checks the render scale that results, which these
 * tests see move between 0.5 and 1. The last test draws frames as well and lets their real timings
 * drive the scale.
 */
#include "app/dynamic_resolution.h"

#include "engine/render/rendering.h"
#include "support/drawing_test.h"

namespace {

class DynamicResolutionTest : public DrawingTest {
protected:
    DynamicResolutionTest() { Feed(20.0); }

    void Feed(double gpuMilliseconds, int frames = 1) {
        for (int i = 0; i < frames; ++i) controller.Control({.gpuMilliseconds = gpuMilliseconds});
    }

    DynamicResolution& controller = Spawn<DynamicResolution>();
};

TEST_F(DynamicResolutionTest, DropsAtOnceByTheOvershootAndNeverBelowHalf) {
    Feed(40.0);
    EXPECT_NEAR(Rendering::Scale(), 0.9f, 1e-5f);
    Feed(500.0, 4);
    EXPECT_EQ(Rendering::Scale(), 0.5f);
    DynamicResolution::SetTargetFramerate(30);
    EXPECT_EQ(Rendering::Scale(), 1.0f);
}

// A rise to 30 ms costs more here than the 40 ms frame does in the test above, 0.15 against 0.1,
// so the drop depends on how the time grows and not on its size alone.
TEST_F(DynamicResolutionTest, DropsWhenTheTimeGrowsFasterThanTheHeadroomLeft) {
    Feed(20.0);
    Feed(30.0);
    EXPECT_NEAR(Rendering::Scale(), 0.85f, 1e-5f);
}

TEST_F(DynamicResolutionTest, CreepsBackEvery120SteadyFrames) {
    Feed(40.0);
    // With the constructor's frame and the 40 ms one, these make 120 and bring the first step up.
    // The next step takes 119 + 1 more.
    Feed(20.0, 118);
    const float once = Rendering::Scale();
    EXPECT_NEAR(once, 0.9f + 0.0284375f / 2, 1e-5f);
    Feed(20.0, 119);
    EXPECT_EQ(Rendering::Scale(), once);
    Feed(20.0);
    EXPECT_NEAR(Rendering::Scale(), 0.9f + 0.0284375f, 1e-5f);
}

TEST_F(DynamicResolutionTest, ANewSceneOrASingleStallIsNotHeldAgainstTheDevice) {
    controller.Control({.gpuMilliseconds = 20.0, .preparations = 30});
    Feed(50.0, 2);
    Feed(20.0, 10);
    // One long frame followed by a normal one must be ignored, whereas four frames of 500 ms in a
    // row do lower the scale in the first test.
    Feed(400.0);
    Feed(20.0);
    EXPECT_EQ(Rendering::Scale(), 1.0f);
}

TEST_F(DynamicResolutionTest, CannotBeEnabledWithoutFrameTimings) {
    DynamicResolution::Enable();
    RunFrames();
    DynamicResolution::Enable();
    EXPECT_FALSE(DynamicResolution::IsEnabled() || DynamicResolution::IsSupportedOnPlatform());
}

TEST_F(DynamicResolutionTest, FollowsTheDevicesRealTimings) {
    const auto drawUntil = [this](const std::function<bool()>& done) {
        for (int frame = 0; frame < 300 && !done(); ++frame) {
            shots.Take();
            RunFrames();
        }
        return done();
    };
    Screen::Set(108, 192);
    DynamicResolution::Enable();
    DynamicResolution::SetTargetFramerate(1e9);
    ASSERT_TRUE(drawUntil([] { return Rendering::Scale() == 0.5f; }));

    DynamicResolution::SetTargetFramerate(0.1);
    // A target of 0.1 frames a second leaves 10,000 ms a frame, so 15,000 ms lowers the scale that
    // setting the target had put back to 1. The real frames take far less and let it rise again.
    Feed(15'000.0, 5);
    const float lowered = Rendering::Scale();
    EXPECT_TRUE(drawUntil([lowered] { return Rendering::Scale() > lowered; }));
}

}  // namespace
