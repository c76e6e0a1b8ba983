/*
 * Dresses each court in turn and looks at it from three places, checking its colours and drawing
 * cost from the play view and that nothing is left to prepare by the last one.
 * Rendering::LastFrame() describes the latest frame, so each check has to follow its own Look and
 * come before the next.
 */
#include "content/courts/courts.h"

#include <fmt/core.h>

#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/rendering.h"
#include "kit/prelude.h"
#include "support/drawing_test.h"

namespace {

constexpr int kMostSceneryTriangles = 52000;
constexpr int kMostSceneryDrawCalls = 50;

class SceneryTest : public DrawingTest, public testing::WithParamInterface<int> {
protected:
    Bitmap Look(const char* name, Vec3 position, float pitch) {
        camera.Self().SetPosition(position);
        camera.Self().SetRotation(Euler({pitch, 0, 0}));
        RunFrames();
        return shots.Take(fmt::format("court_{}_{}", name, GetParam()));
    }

    Rgba8 PixelAt(const Bitmap& shot, Vec3 world) const {
        // Screen heights count up from the bottom and bitmap rows down from the top, hence the
        // flip.
        const Vec3 screen = camera.WorldToScreen(world);
        return shot.At(static_cast<int>(screen.x), shot.Height() - 1 - static_cast<int>(screen.y));
    }

    Camera& camera = Spawn<Camera>();
};

TEST_P(SceneryTest, ItsLinesStandOutItKeepsToTheBudgetAndPlayNeedsNothingNew) {
    const Log::Capture log;
    DressCourt(GetParam());
    Look("serve", {0, 5, -13}, 17);

    const Bitmap shot = Look("play", {0, 8.5f, -15.5f}, 24);
    EXPECT_THAT(PixelAt(shot, {0, 0, -7}), testing::Not(LooksLike(PixelAt(shot, {0, 0, -6}).ToColor(), 60)));
    EXPECT_LE(Rendering::LastFrame().triangles, kMostSceneryTriangles);
    EXPECT_LE(Rendering::LastFrame().drawCalls, kMostSceneryDrawCalls);

    Look("victory", {1, 1.5f, -9}, 4);
    EXPECT_EQ(Rendering::LastFrame().preparations, 0);
    EXPECT_THAT(log.errors, testing::IsEmpty());
}

// Range leaves out its end, so the + 1 brings in the last court.
INSTANTIATE_TEST_SUITE_P(Every, SceneryTest, testing::Range(1, kCourtCount + 1));

}  // namespace
