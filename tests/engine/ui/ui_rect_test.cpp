/*
 * Checks how rects are placed by anchors, margins, pivots, the safe area and reparenting, and how
 * a slider fills its track. Tests set places in canvas units and mostly compare the resulting
 * screen rectangle in pixels, two units to a pixel on the default screen. After a change of screen
 * they run frames before looking; a change to a rect or its parent shows at once.
 */
#include "engine/render/screen.h"
#include "engine/ui/safe_area.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_tween.h"
#include "support/canvas_test.h"

namespace engine {
namespace {

using UiRectTest = CanvasTest;

TEST_F(UiRectTest, CanvasKeepsItsReferenceSizeInViewOnEveryScreen) {
    UiRect& corner = AddRect(canvas, {});
    corner.Place(Anchor::kTopRight, {-20, -20}, {200, 100});
    // A screen wider than 9 to 16 keeps the height of 1920 and gains width, as 768 by 1024 gives
    // 1440. A narrower one keeps the width of 1080 and gains height.
    const struct {
        Vec2 screen, canvas;
    } cases[] = {{{540, 960}, {1080, 1920}}, {{768, 1024}, {1440, 1920}}, {{450, 1050}, {1080, 2520}}};
    for (const auto& [screen, size] : cases) {
        Screen::Set(static_cast<int>(screen.x), static_cast<int>(screen.y));
        RunFrames();
        const float scale = screen.x / size.x;
        EXPECT_THAT(UiRect::Of(canvas).Size(), IsNear(size, 0.01f));
        EXPECT_THAT(corner.WorldRect(), HasCorners(screen - Vec2(220, 120) * scale, screen - 20.0f * scale));
    }
}

TEST_F(UiRectTest, SafeAreaFollowsTheScreensNotch) {
    UiRect& area = canvas.AddChild("SafeArea").Add<SafeArea>().Area();
    Screen::Set(540, 960, {{0, 20}, {540, 900}});
    RunFrames();
    EXPECT_THAT(area.WorldRect(), HasCorners(Vec2(0, 20), Vec2(540, 900)));
}

TEST_F(UiRectTest, StretchedRectKeepsItsMarginsThroughAParentTooSmallForThem) {
    UiRect& parent = AddRect(canvas, {400, 400});
    UiRect& child = AddRect(parent.Self(), {});
    child.Stretch({20, 40, 60, 80});
    parent.SetSize({10, 10});
    EXPECT_EQ(child.Size(), Vec2(0.0f));
    parent.SetSize({200, 200});
    // In units the corners are (-80, -60) and (40, 20) in a parent that reaches 100 each way, so
    // the margins are left 20, bottom 40, right 60 and top 80.
    EXPECT_THAT(child.WorldRect(), HasCorners(kMiddle + Vec2(-40, -30), kMiddle + Vec2(20, 10)));
}

TEST_F(UiRectTest, MovingTheObjectMovesTheAnchoredPosition) {
    UiRect& parent = AddRect(canvas, {400, 400});
    UiRect& child = AddRect(parent.Self(), {});
    child.Place(Anchor::kLeft, {10, 0}, {50, 50});
    Tween::LocalMoveX(child.Self(), -100.0f, 0.1f);
    RunSeconds(0.2f);
    // The parent's left edge is at -200, so -100 lies 100 from it. At a width of 600 the edge
    // moves to -300 and takes the object to -200.
    EXPECT_EQ(child.AnchoredPosition(), Vec2(100, 0));
    parent.SetWidth(600);
    EXPECT_EQ(child.Self().LocalPosition().x, -200.0f);
}

TEST_F(UiRectTest, ReparentingKeepsEitherThePlaceOnScreenOrThePlaceInTheParent) {
    UiRect& home = AddRect(canvas, {200, 100}, {100, 300});
    UiRect& lifted = AddRect(home.Self(), {});
    lifted.Stretch(Insets::All(10));
    const Rect before = lifted.WorldRect();

    lifted.Self().SetParent(canvas);
    EXPECT_THAT(lifted.WorldRect(), HasCorners(before.min, before.max));
    lifted.Self().SetParent(home.Self());
    lifted.Self().SetParent(canvas, Keep::LocalPlace);
    // The margins of 10 now count from the whole canvas, which puts the rect 5 pixels inside a
    // screen of 540 by 960.
    EXPECT_THAT(lifted.WorldRect(), HasCorners(Vec2(5, 5), Vec2(535, 955)));
}

TEST_F(UiRectTest, CenteredPivotStillGrowsFromTheAnchoredEdge) {
    UiRect& rect = AddRect(canvas, {});
    rect.Place(Anchor::kBottomLeft, {20, 20}, {100, 100});
    rect.CenterPivot();
    rect.SetSize({300, 200});
    EXPECT_THAT(rect.WorldRect(), HasCorners(Vec2(10, 10), Vec2(160, 110)));
    // The rect spans 20 to 320 by 20 to 220 units, so its object sits at the middle, (170, 120)
    // units or (85, 60) pixels, while the anchored position still counts from the corner.
    EXPECT_THAT(Vec2(rect.Self().Position()), IsNear(Vec2(85, 60), 0.01f));
    EXPECT_EQ(rect.AnchoredPosition(), Vec2(20, 20));
}

TEST_F(UiRectTest, SliderFillsItsTrackByValueTweenOrFinger) {
    Object& track = AddImage(canvas, {400, 40}).Self();
    Slider& slider = track.Add<Slider>();
    slider.fill = AddRect(track, {});
    slider.SetRange(10, 30);
    UiTween::Value(slider, 15, 0.1f);
    RunSeconds(0.2f);
    // 15 is a quarter of the way from 10 to 30, hence 100 of the track's 400.
    EXPECT_FLOAT_EQ(slider.fill->Size().x, 100);

    slider.SetMax(12);
    EXPECT_EQ(slider.Value(), 12);
    track.Add<SliderGrip>();
    Tap({0, 0});
    EXPECT_FLOAT_EQ(slider.Value(), 11);
}

}  // namespace
}  // namespace engine
