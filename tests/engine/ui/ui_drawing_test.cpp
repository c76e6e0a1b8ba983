/*
 * Checks what the interface draws in two ways: from the draw list, by area, batches and order, and
 * from rendered pictures, by the colour of single pixels. Build gathers the overlays of the
 * canvases into a fresh list in drawing order, and the area and batch checks read such a list.
 * Tests speak in canvas units, two to a pixel, so the helpers convert by doubling or halving.
 */
#include "engine/render/camera.h"
#include "engine/ui/fade_group.h"
#include "engine/ui/gradient_tint.h"
#include "engine/ui/mask.h"
#include "engine/ui/world_canvas.h"
#include "support/canvas_test.h"
#include "support/drawing_test.h"

namespace engine {
namespace {

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};

class UiDrawingTest : public CanvasTest {
protected:
    DrawList Build() {
        DrawList list;
        for (Canvas* each : Canvas::InDrawOrder()) each->BuildOverlay(list);
        return list;
    }

    // In square canvas units, counting a place again for each triangle on it.
    float PaintedArea() {
        const DrawList list = Build();
        const auto corner = [&](size_t i) { return list.Vertices()[list.Indices()[i]].position * 2.0f; };
        float area = 0.0f;
        for (size_t i = 0; i < list.Indices().size(); i += 3) {
            // The length of the cross product ignores which way a triangle winds, so mirrored
            // shapes count in full.
            area += glm::length(glm::cross(corner(i + 1) - corner(i), corner(i + 2) - corner(i))) / 2;
        }
        return area;
    }

    // `point` is in canvas units from the centre.
    static Rgba8 PixelAt(const Bitmap& shot, Vec2 point) {
        // Canvas y points up and picture rows run down, hence the minus: (0, 94) is read 47 rows
        // above the middle.
        return shot.At(static_cast<int>(kMiddle.x + point.x / 2), static_cast<int>(kMiddle.y - point.y / 2));
    }
};

TEST_F(UiDrawingTest, FillsAndMasksCutTheRightArea) {
    Object& frame = AddRect(canvas, {200, 200}).Self();
    Image& image = AddImage(frame, {400, 400});
    for (const FillFrom from : {FillFrom::Left, FillFrom::Top, FillFrom::Clockwise, FillFrom::CounterClockwise}) {
        for (const float fill : {0.0f, 0.125f, 0.5f, 0.875f, 1.0f}) {
            image.SetFillFrom(from);
            image.SetFill(fill);
            EXPECT_NEAR(PaintedArea(), 160000 * fill, 1.0f);
        }
    }

    Mask& mask = frame.Add<Mask>();
    frame.SetLocalScale({-1, 1, 1});
    frame.SetLocalRotation(AngleAxis(30, kForward));
    // The frame of 200 by 200 leaves 40000 of the larger image, and neither mirroring nor turning
    // it may change that.
    EXPECT_NEAR(PaintedArea(), 40000, 1.0f);
    mask.radius = Shape::kRound;
    EXPECT_NEAR(PaintedArea(), kPi * 10000, 200.0f);
    UiRect::Of(frame).SetSize({0, 0});
    EXPECT_EQ(PaintedArea(), 0.0f);
}

TEST_F(UiDrawingTest, LayeredShapeHardlyPaintsAPixelTwiceAndAnOpaqueScreenHidesTheRest) {
    AddImage(canvas, {800, 800})
        .SetShape({.radius = 40, .border = 8, .lip = 12, .shadowDrop = 10, .shadowBlur = 10, .shadowColor = kBlack});
    // Body, border and lip stacked whole would paint the square several times over; the limit
    // allows a tenth beyond its 640000, shadow included.
    EXPECT_LT(PaintedArea(), 800 * 800 * 1.1f);

    Image& wall = AddImage(canvas, Canvas::kReferenceSize);
    wall.opaque = true;
    EXPECT_TRUE(Build().coversScreen);
    EXPECT_NEAR(PaintedArea(), 1080 * 1920, 1.0f);
    FadeGroup::Of(canvas).alpha = 0.9f;
    EXPECT_FALSE(Build().coversScreen);
}

TEST_F(UiDrawingTest, NeighboursShareDrawCallsButWhatOverlapsKeepsItsOrder) {
    for (const float x : {-300.0f, 0.0f, 300.0f}) {
        Object& card = AddImage(canvas, {200, 200}, {x, 0}).Self();
        AddImage(card, {100, 100}).SetAdditive(true);
    }
    // The cards and their additive squares make one batch each, as no card touches a neighbour's
    // square. The image added next lies over the first square, so it cannot join the cards drawn
    // before it and needs a third batch.
    EXPECT_EQ(Build().Batches().size(), 2u);
    AddImage(canvas, {50, 50}, {-300, 0});
    const DrawList list = Build();
    ASSERT_EQ(list.Batches().size(), 3u);
    EXPECT_EQ(list.Batches().back().style.blend, Blend::Alpha);
}

TEST_F(UiDrawingTest, PixelsShowShapesTintsFadesAndSortOrder) {
    AddImage(canvas, Canvas::kReferenceSize).color = kBlack;
    Image& raised = AddImage(canvas, {100, 100}, {0, -400});
    raised.color = kRed;
    // A canvas of its own at order 1 lifts it over the gradient image that is added later at the
    // same place.
    raised.Self().Add<Canvas>(1);
    AddImage(canvas, {600, 200}, {0, -400}).Self().Add<GradientTint>(kBlack, kBlue, Vec2(1, 0));
    AddImage(canvas, {400, 200})
        .SetShape({.radius = 60, .border = 12, .borderColor = kRed, .lip = 20, .lipColor = kBlue});
    Image& dial = AddImage(canvas, {200, 200}, {0, 400});
    dial.SetFillFrom(FillFrom::Clockwise);
    dial.SetFill(0.25f);
    FadeGroup::Of(dial.Self()).alpha = 0.5f;

    const Bitmap shot = Screenshots().Take("ui_shapes");
    // The shape of 400 by 200 ends at 100 above and below: 94 falls in the border of 12, -78 in
    // the lip just above the lower border, and (196, 96) outside the rounded corner. At x = 150
    // the gradient is (150 + 300) / 600 = 0.75 of the way to blue.
    const std::pair<Vec2, Color> expected[] = {
        {{0, 0}, kWhite},           {{0, 94}, kRed},      {{0, -78}, kBlue}, {{196, 96}, kBlack},
        {{50, 450}, kWhite * 0.5f}, {{-50, 450}, kBlack}, {{0, -400}, kRed}, {{150, -400}, kBlue * 0.75f}};
    for (const auto& [point, color] : expected) EXPECT_THAT(PixelAt(shot, point), LooksLike(color, 3));
}

TEST_F(UiDrawingTest, WorldCanvasIsSeenThroughTheCamera) {
    Object::Create("Camera").Add<Camera>();
    Object& sign = Object::Create("Sign");
    sign.SetPosition({0, 0, 5});
    sign.SetLocalScale(0.01f);
    sign.Add<WorldCanvas>();
    // The square spans 0 to 100 units both ways, which is 0 to 1 in the world at this scale, so it
    // lies up and right of the middle and (-40, 40) misses it.
    AddImage(sign, {100, 100}, {50, 50}).color = kRed;

    const Bitmap shot = Screenshots().Take();
    EXPECT_THAT(PixelAt(shot, {40, 40}), LooksLike(kRed, 3));
    EXPECT_THAT(PixelAt(shot, {-40, 40}), testing::Not(LooksLike(kRed, 3)));
}

}  // namespace
}  // namespace engine
