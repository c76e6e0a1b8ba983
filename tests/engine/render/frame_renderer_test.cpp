/*
 * Draws small scenes into bitmaps and judges the drawing by its pixels and frame counters. The
 * fixture gives a 180 by 320 screen and a camera looking down at the scene; a test adds balls,
 * panes or overlays, takes a shot and looks up world points through PixelAt. Overlays and panes
 * build their geometry when the renderer asks for it, so tests steer them between shots through
 * captured locals or public fields. Rendering::LastFrame tells of the latest shot, so its counts
 * are read before the next one is taken.
 */
#include <array>

#include "engine/render/camera.h"
#include "engine/render/debug_lines.h"
#include "engine/render/dynamic_renderer.h"
#include "engine/render/environment.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/overlay_renderer.h"
#include "engine/render/rendering.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/scene/scenes.h"
#include "support/drawing_test.h"

namespace engine {
namespace {

constexpr Color kRed = Color::Hex(0xFF0000);
constexpr Color kGreen = Color::Hex(0x00FF00);
constexpr Color kBlue = Color::Hex(0x0000FF);
// Multisampled, and drawn at one sample with its edges smoothed after.
constexpr std::array kSmoothPipelines{RenderPipeline{.samples = 4}, RenderPipeline{.samples = 1, .smoothEdges = true}};

// Hands the draw list to a function, which often captures a test's locals by reference, so shots
// must be taken while those locals live.
struct Overlay : OverlayRenderer {
    explicit Overlay(std::function<void(DrawList&)> painter) : paint(std::move(painter)) {}
    void BuildOverlay(DrawList& list) override { paint(list); }
    std::function<void(DrawList&)> paint;
};

// A square turned to the camera, since its sides follow the view's right and up. Colour and blend
// are read whenever the geometry is built, so a test may change them between shots.
struct Pane : DynamicRenderer {
    Pane(Color paneColor, Blend paneBlend) : color(paneColor), blend(paneBlend) {}
    void BuildGeometry(DrawList& list, const View& view) override {
        list.SetStyle({.blend = blend});
        list.AddPicture(Self().Position(), view.Right(), view.Up(), {}, color);
    }
    Color color;
    Blend blend;
};

void AddRect(DrawList& list, Rect area, const TextureRegion& picture, Color color = kWhite) {
    list.SetStyle({.texture = picture.texture});
    list.AddPicture(Vec3(area.Center(), 0), kRight * area.Width() / 2.0f, kUp * area.Height() / 2.0f, picture, color);
}

// A grid of small squares over an area: as many triangles as a panel of cards has.
void AddTiles(DrawList& list, Rect area, Color color, Blend blend = Blend::Alpha, const TextureRegion& picture = {}) {
    // This makes 144 squares, or 288 triangles, an area; the triangle limits in the tests of held
    // overlays build on that number.
    constexpr int kSide = 12;
    const Vec2 tile = area.Size() / static_cast<float>(kSide);
    list.SetStyle({.texture = picture.texture, .blend = blend});
    for (int x = 0; x < kSide; ++x) {
        for (int y = 0; y < kSide; ++y) {
            const Vec2 centre = area.min + tile * (Vec2(x, y) + 0.5f);
            list.AddPicture(Vec3(centre, 0), kRight * tile.x / 2.0f, kUp * tile.y / 2.0f, picture, color);
        }
    }
}

// Every pixel within two of the other picture's.
void ExpectSamePicture(const Bitmap& shot, const Bitmap& expected) {
    // The loop reads both pictures by the first one's size, so the sizes must agree first. An
    // ASSERT here ends only this helper, and the calling test runs on.
    ASSERT_EQ(shot.Width(), expected.Width());
    ASSERT_EQ(shot.Height(), expected.Height());
    for (int y = 0; y < shot.Height(); ++y) {
        for (int x = 0; x < shot.Width(); ++x)
            ASSERT_THAT(shot.At(x, y), LooksLike(expected.At(x, y), 2)) << x << ", " << y;
    }
}

class FrameRendererTest : public DrawingTest {
protected:
    FrameRendererTest() {
        Screen::Set(180, 320);
        camera.Self().SetPosition({0, 4, -8});
        camera.Self().LookAt({0, 1, 0});
    }

    static MeshRenderer& Ball(Vec3 position, MaterialPtr material, Shadow shadow = Shadow::None) {
        Object& ball = Object::Create("Ball");
        ball.SetPosition(position);
        return ball.Add<MeshRenderer>(MeshBuilder().Sphere({}, 0.6f, 24).Build(), std::move(material), shadow);
    }

    void AddGround() {
        Spawn<MeshRenderer>(MeshBuilder().Plane({}, {30, 30}).Build(), Material::Lit(kWhite.Shaded(0.8f)))
            .material->isGround = true;
    }

    Rgba8 PixelAt(const Bitmap& shot, Vec3 world) const {
        const Vec3 screen = camera.WorldToScreen(world);
        // Screen y counts up from the bottom and bitmap rows down from the top, so y 0 is row 319
        // of 320. The point must be in view, since nothing here clamps it.
        return shot.At(static_cast<int>(screen.x), shot.Height() - 1 - static_cast<int>(screen.y));
    }

    Camera& camera = Spawn<Camera>();
};

TEST_F(FrameRendererTest, ThingsAppearWhereTheCameraSaysAndNearerOnesHideFartherOnes) {
    Ball({-1.5f, 1, 0}, Material::Unlit(kRed));
    // A scale of -1 turns the triangles' winding round; the ball must still be drawn.
    Ball({1.5f, 3, 0}, Material::Unlit(kGreen)).Self().SetLocalScale({-1, 1, 1});
    // From the camera this ball lies on the same ray as the red one, 1.2 times as far: (-1.8,
    // -3.6, 9.6) against (-1.5, -3, 8). It is created later, so drawing in order of creation
    // without regard to depth would show it.
    Ball({-1.8f, 0.4f, 1.6f}, Material::Unlit(kBlue));
    // The camera takes only layer 0, so this ball is left out and its pixel must stay background.
    Ball({0, 1, 0}, Material::Unlit(kRed)).Self().layer = 3;
    camera.layers = LayerMask::Of(0);
    camera.background = kBlack;
    const auto hasSmoothEdges = [](const Bitmap& shot) {
        // The colours in this scene have a red channel of 255 or 0, so a value in between comes
        // from a blended edge.
        return std::ranges::any_of(shot.Pixels(), [](Rgba8 p) { return p.r > 50 && p.r < 200; });
    };

    for (const RenderPipeline& pipeline : kSmoothPipelines) {
        Rendering::SetPipeline(pipeline);
        const Bitmap shot = shots.Take();
        EXPECT_THAT(PixelAt(shot, {-1.5f, 1, 0}), LooksLike(kRed, 1));
        EXPECT_THAT(PixelAt(shot, {1.5f, 3, 0}), LooksLike(kGreen, 1));
        EXPECT_THAT(PixelAt(shot, {0, 1, 0}), LooksLike(kBlack, 1));
        EXPECT_TRUE(hasSmoothEdges(shot)) << pipeline.samples << " samples";
    }
    Rendering::SetPipeline({.samples = 1});
    EXPECT_FALSE(hasSmoothEdges(shots.Take()));
}

TEST_F(FrameRendererTest, SunlitSidesAreWarmAndShadedOnesCool) {
    Spawn<Environment>().lighting.toSun = {1, 0.2f, 0};
    Ball({0, 1, 0}, Material::Lit(Color{0.7f, 0.7f, 0.7f}));

    const Bitmap shot = shots.Take("lit_ball");
    const Rgba8 sunlit = PixelAt(shot, {0.3f, 1.1f, 0});
    const Rgba8 shaded = PixelAt(shot, {-0.3f, 1.1f, 0});
    EXPECT_GT(sunlit.r, sunlit.b);
    EXPECT_GT(shaded.b, shaded.r);
    EXPECT_GT(sunlit.g, shaded.g + 40);
}

TEST_F(FrameRendererTest, ShadowsFallAlongTheSunOrStraightDownAndFollowTheirCasters) {
    Spawn<Environment>().lighting.toSun = {-1, 2, 0};
    AddGround();
    MeshRenderer& ball = Ball({}, Material::Lit());
    // Taken while the ball at the origin casts no shadow; groundShadow scales this brightness to
    // the one expected in shade.
    const int sunlit = PixelAt(shots.Take(), {1, 0, -2}).r;
    const int shaded = static_cast<int>(sunlit * Lighting().groundShadow.r);

    for (const auto& [shadow, offset] :
         {std::pair{Shadow::Moving, 1.5f}, {Shadow::Beneath, 0.0f}, {Shadow::Still, 1.5f}}) {
        // Light falls 2 for each 1 it goes sideways, so from a height of 3 the shadow lands 3 / 2
        // = 1.5 to the right, while Beneath drops it at 0.
        ball.shadow = shadow;
        for (const float x : {-1.5f, 0.0f}) {
            ball.Self().SetPosition({x, 3, 0});
            const Bitmap shot = shots.Take("shadows");
            EXPECT_NEAR(PixelAt(shot, {x + offset, 0, 0}).r, shaded, 3);
            // This is the spot where the other kind of shadow would fall: 1.5 - 1.5 = 0 for a
            // slanted one, 1.5 - 0 = 1.5 for one beneath.
            EXPECT_NEAR(PixelAt(shot, {x + 1.5f - offset, 0, 0}).r, sunlit, 3);
        }
    }
    Rendering::SetPipeline({.samples = 1, .shadows = false});
    EXPECT_NEAR(PixelAt(shots.Take(), {1.5f, 0, 0}).r, sunlit, 3);
}

TEST_F(FrameRendererTest, OverlappingShadowsDarkenOnceAndComeFromCastersOutOfView) {
    AddGround();
    Ball({0, 30, 0}, Material::Lit(), Shadow::Beneath);
    shots.Take();
    const Rgba8 once = PixelAt(shots.Take(), {});
    Ball({0, 40, 0}, Material::Lit(), Shadow::Beneath);

    const Bitmap shot = shots.Take();
    // Were the two shadows multiplied, this pixel would be darker than with one caster.
    EXPECT_EQ(PixelAt(shot, {}), once);
    EXPECT_LT(once.r, PixelAt(shot, {1.5f, 0, 0}).r - 40);
}

TEST_F(FrameRendererTest, TheActiveScenesSkyIsShown) {
    for (const auto& [name, color] : {std::pair{"Dusk", kRed}, {"Night", kBlue}}) {
        Scenes::Define(name, [this, color] { Spawn<Environment>(Lighting{.zenith = color, .horizon = color}); });
        Scenes::LoadNow(name);
    }
    // Both scenes stay loaded, so being active is what decides whose sky is seen.
    Scenes::SetActive(*Scenes::Find("Dusk"));
    EXPECT_THAT(shots.Take().At(90, 2), LooksLike(kRed, 1));
    Scenes::SetActive(*Scenes::Find("Night"));
    EXPECT_THAT(shots.Take().At(90, 2), LooksLike(kBlue, 1));
}

TEST_F(FrameRendererTest, TranslucentThingsBlendFarToNearUnlessOrdered) {
    camera.background = kBlack;
    Pane& near = Spawn<Pane>(kRed.WithAlpha(0.5f), Blend::Alpha);
    // On the ray to (0, 1, 0) the pane sits at 0.9 of the way and the ball at 1.1, so both cover
    // the pixel looked at. The pane is spawned first, so blending in order of creation would give
    // plain blue.
    near.Self().SetPosition({0, 1.3f, -0.8f});
    Ball({0, 0.7f, 0.8f}, Material::Unlit(kBlue, Blend::Alpha));
    EXPECT_THAT(PixelAt(shots.Take(), {0, 1, 0}), LooksLike(Color::Hex(0x800080), 2));
    near.blend = Blend::Additive;
    // Adding half of red takes nothing from the blue, which stays at FF instead of dropping to 80.
    EXPECT_THAT(PixelAt(shots.Take(), {0, 1, 0}), LooksLike(Color::Hex(0x8000FF), 2));
    // A lower order is drawn first, whatever the distance, so the opaque blue ball then covers the
    // pane.
    near.sortOrder = -1;
    EXPECT_THAT(PixelAt(shots.Take(), {0, 1, 0}), LooksLike(kBlue, 2));
}

TEST_F(FrameRendererTest, InstancesShareOneCallAndThoseOutOfViewAreSkipped) {
    camera.background = kBlack;
    auto& crowd = Spawn<InstancedRenderer>(MeshBuilder().Box({}, Vec3(0.5f)).Build(), Material::Unlit(kRed));
    for (const float x : {-1.5f, 100.0f, 1.5f}) crowd.instances.push_back(Compose({x, 1, 0}, {}, Vec3(1)));
    shots.Take();

    const Bitmap shot = shots.Take();
    for (const float x : {-1.5f, 1.5f}) EXPECT_THAT(PixelAt(shot, {x, 1, 0}), LooksLike(kRed, 1));
    EXPECT_EQ(Rendering::LastFrame().drawCalls, 1);
    // Two boxes of 12 triangles each; the one at x = 100 is left out. The plain background adds
    // neither a call nor triangles.
    EXPECT_EQ(Rendering::LastFrame().triangles, 24);
}

TEST_F(FrameRendererTest, ASkinnedMeshIsDrawnWhereItsBonesAndBlendShapesPutIt) {
    MeshData box = MeshBuilder().Box({}, Vec3(0.5f)).Take();
    box.inverseBinds = {Mat4(1.0f), Mat4(1.0f)};
    // Each vertex follows both bones by half, so with bones at x 0 and 3 the box lands at 1.5.
    box.skin.assign(box.vertices.size(), {{0, 1}, {0.5f, 0.5f}});
    box.blendShapes = {{"Raised", std::vector(box.vertices.size(), Vec3(0, 4, 0))}};
    auto& skinned = Spawn<SkinnedMeshRenderer>(Mesh::From(box), Material::Unlit(kRed));
    // The object's own place must not count, as the bones alone put the mesh in the world.
    skinned.Self().SetPosition({500, 0, 0});
    skinned.bones = {Object::Create("Still"), Object::Create("Moved")};
    skinned.bones[1]->SetPosition({3, 0, 0});
    // Weights are in percent: 50 of a rise of 4 lifts the box by 2.
    skinned.SetBlendShapeWeight(0, 50);
    // The mesh has only shape 0, so a weight for shape 2 must change nothing.
    skinned.SetBlendShapeWeight(2, 100);
    shots.Take();

    EXPECT_THAT(PixelAt(shots.Take(), {1.5f, 2, 0}), LooksLike(kRed, 1));
}

TEST_F(FrameRendererTest, OverlaysStaySharpAndUprightWhileTheWorldIsScaled) {
    Bitmap stripes(2, 2, kGreen);
    stripes.At(0, 0) = kBlue;
    const TextureRegion picture{Texture::FromBitmap(stripes)};
    Spawn<Overlay>([&](DrawList& list) { AddRect(list, {{11, 0}, {13, 2}}, picture); }).sortOrder = 1;
    Spawn<Overlay>([&](DrawList& list) { AddRect(list, {{0, 0}, {20, 20}}, Sprite::White().Image(1), kBlack); });
    Ball({1.5f, 3, 0}, Material::Unlit(kRed));
    Rendering::SetScale(0.5f);

    for (const RenderPipeline& pipeline : kSmoothPipelines) {
        Rendering::SetPipeline(pipeline);
        const Bitmap shot = shots.Take();
        // Overlay y counts up from the bottom, so 0 to 2 are the last two rows, 318 and 319. Each
        // texel covers one pixel and must come back unchanged although the world is drawn at half
        // scale.
        EXPECT_EQ(shot.Cropped(11, 318, 2, 2), stripes) << pipeline.samples << " samples";
        EXPECT_THAT(PixelAt(shot, {1.5f, 3, 0}), LooksLike(kRed, 1));
    }

    Bitmap patch(1, 1, kRed);
    picture.texture->Update(1, 1, patch);
    EXPECT_EQ(shots.Take().Cropped(12, 319, 1, 1), patch);
}

TEST_F(FrameRendererTest, AnOverlayHeldStillLooksAsWhenDrawnAnewOverTheWorldAsItIsNow) {
    camera.background = kBlack;
    float moving = 0.0f;
    const TextureRegion red{Texture::FromBitmap(Bitmap(1, 1, kRed))};
    Spawn<Overlay>([&](DrawList& list) {
        AddTiles(list, {{0, 0}, {180, 160}}, kWhite.WithAlpha(0.5f), Blend::Alpha, red);
        AddTiles(list, {{moving, 100}, {moving + 40, 140}}, kBlue);
        AddTiles(list, {{0, 120}, {180, 200}}, kGreen.WithAlpha(0.5f), Blend::Additive);
    });
    const Bitmap drawnAnew = shots.Take();
    for (int frame = 0; frame < 3; ++frame) shots.Take();
    const Bitmap held = shots.Take();
    // The three grids hold 864 triangles, so a limit of 10 leaves no room for redrawing even one
    // of them.
    EXPECT_LT(Rendering::LastFrame().triangles, 10);
    ExpectSamePicture(held, drawnAnew);

    // The squares that move are drawn anew between the two still layers, which stay held over a new background.
    for (const float x : {40.0f, 60.0f}) {
        moving = x;
        shots.Take();
    }
    moving = 80.0f;
    camera.background = kWhite;
    const Bitmap shot = shots.Take();
    // One grid of 288 triangles fits under 400; two of them, 576, would not.
    EXPECT_LT(Rendering::LastFrame().triangles, 400);
    const auto at = [&](int x, int y) { return shot.At(x, shot.Height() - 1 - y); };
    // Half red over the new white gives FF8080, which a layer held together with the old black
    // background could not.
    EXPECT_THAT(at(20, 50), LooksLike(Color::Hex(0xFF8080), 2));
    EXPECT_THAT(at(100, 110), LooksLike(kBlue, 2));
    EXPECT_THAT(at(100, 130), LooksLike(Color::Hex(0x0080FF), 2));
    EXPECT_THAT(at(20, 110), LooksLike(Color::Hex(0xFF8080), 2));

    // The layer's geometry stays the same and only its texture changes, yet the held picture must
    // not be reused: half blue over white gives 8080FF.
    red.texture->Update(0, 0, Bitmap(1, 1, kBlue));
    moving = 100.0f;
    EXPECT_THAT(shots.Take().At(20, shot.Height() - 51), LooksLike(Color::Hex(0x8080FF), 2));
}

// As a line of text does whose letters change, the layer between the two still ones has more or fewer triangles in
// each frame.
TEST_F(FrameRendererTest, HeldLayersStayHeldWhenALayerBeforeThemGrowsOrShrinks) {
    camera.background = kBlack;
    int squares = 3;
    Spawn<Overlay>([&](DrawList& list) {
        AddTiles(list, {{0, 0}, {180, 160}}, kWhite.WithAlpha(0.5f));
        for (int i = 0; i < squares; ++i) AddTiles(list, {{20.0f + 50 * i, 100}, {40.0f + 50 * i, 140}}, kBlue);
        AddTiles(list, {{0, 120}, {180, 200}}, kGreen.WithAlpha(0.5f), Blend::Additive);
    });
    const Bitmap drawnAnew = shots.Take();
    const int allTriangles = Rendering::LastFrame().triangles;
    for (int frame = 1; frame <= 9; ++frame) {
        // The count runs 2, 3, 1 and over again, ending at 1, so the 3 set after the loop is one
        // more change.
        squares = 1 + frame % 3;
        shots.Take();
    }
    squares = 3;
    const Bitmap held = shots.Take();
    // Three of the five grids are blue, so redrawing all three would already exceed half.
    EXPECT_LT(Rendering::LastFrame().triangles, allTriangles / 2);
    ExpectSamePicture(held, drawnAnew);
}

TEST_F(FrameRendererTest, ACameraWithATargetFillsItUprightAndAPhotographShowsOnlyItsSubject) {
    MeshRenderer& subject = Ball({0, 1, 0}, Material::Unlit(kRed));
    Ball({0, -1, 0}, Material::Unlit(kGreen));
    Camera& portrait = Spawn<Camera>();
    portrait.Self().SetPosition({0, 0, -5});
    portrait.orthographic = true;
    // The view is 4 m high over 40 pixels, or 10 a metre, so heights 1 and -1 lie in rows 10 and
    // 30. The overlay shows the target in the screen's upper left corner, where the same numbers
    // hold for the shot.
    portrait.orthographicHalfHeight = 2;
    portrait.target = Texture::Blank(40, 40);
    Spawn<Overlay>([&](DrawList& list) { AddRect(list, {{0, 280}, {40, 320}}, {portrait.target}); });

    for (const RenderPipeline& pipeline : kSmoothPipelines) {
        Rendering::SetPipeline(pipeline);
        const Bitmap shot = shots.Take();
        // The portrait camera has the same priority and was spawned later, so it would be the main
        // one if its target did not rule it out.
        EXPECT_EQ(Camera::Main(), Handle<Camera>(camera));
        EXPECT_THAT(shot.At(20, 10), LooksLike(kRed, 1)) << pipeline.samples << " samples";
        EXPECT_THAT(shot.At(20, 30), LooksLike(kGreen, 1));
    }

    const Bitmap photograph = Rendering::Photograph(subject.Self(), portrait.CurrentView(), {}, 40, 40).value();
    EXPECT_EQ(photograph.At(20, 10), Rgba8(kRed));
    // The green ball is in this view too, but it is not the subject, so its place stays
    // transparent.
    EXPECT_EQ(photograph.At(20, 30).a, 0);
}

// Drawn whole, and bent, from near and from far, where a bent mesh may be drawn with fewer triangles.
TEST_F(FrameRendererTest, ABentMeshIsDrawnWithFewerTrianglesWhereItIsSmallAndLooksTheSame) {
    Spawn<Environment>().lighting.toSun = {1, 1, -1};
    camera.background = kBlack;
    const MeshPtr mesh = MeshBuilder().Sphere({}, 0.4f, 96).Build();
    const MaterialPtr material = Material::Lit(Color{0.9f, 0.5f, 0.2f});
    Object& whole = Spawn<MeshRenderer>(mesh, material).Self();
    Object& bent = Spawn<SkinnedMeshRenderer>(mesh, material).Self();
    const Vec3 ahead = Normalized(Vec3(0, 1, 0) - camera.Self().Position());
    const auto draw = [&](Object& shown) {
        whole.SetActive(&shown == &whole);
        bent.SetActive(&shown == &bent);
        const Bitmap shot = shots.Take("bent_mesh");
        return std::pair(shot, Rendering::LastFrame().triangles);
    };

    const int meshTriangles = static_cast<int>(mesh->Data().indices.size() / 3);
    for (const auto& [distance, fewer] : {std::pair{2.0f, false}, {8.0f, true}}) {
        SCOPED_TRACE(distance);
        for (Object* thing : {&whole, &bent}) thing->SetPosition(camera.Self().Position() + ahead * distance);
        // The first frame that shows a renderer also prepares the others.
        draw(whole);
        draw(bent);
        const auto [wholeShot, wholeTriangles] = draw(whole);
        const auto [bentShot, bentTriangles] = draw(bent);
        EXPECT_EQ(bentTriangles < wholeTriangles, fewer);
        // Up close both conditions together demand equal counts; from afar the bent mesh has to
        // save at least half of its triangles.
        EXPECT_LE(bentTriangles, fewer ? wholeTriangles - meshTriangles / 2 : wholeTriangles);

        int shown = 0;
        int unlike = 0;
        for (std::size_t i = 0; i < wholeShot.Pixels().size(); ++i) {
            const Rgba8 a = wholeShot.Pixels()[i];
            const Rgba8 b = bentShot.Pixels()[i];
            shown += a.r > 0 || b.r > 0;
            unlike += std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) > 48;
        }
        EXPECT_GT(shown, 400);
        EXPECT_LT(unlike, shown / 40) << unlike << " of " << shown;
    }
}

// A row of boxes 120 m long, of which a few are in view.
TEST_F(FrameRendererTest, AMeshThatSpreadsFarIsDrawnOnlyWhereItsRunsAreInViewAndLooksTheSame) {
    camera.background = kBlack;
    MeshBuilder builder;
    // 37 and 121 share no factor, so box * 37 % 121 takes each value from 0 to 120 once, and the
    // places run -60, -23, 14, 51, -33 and so on. Boxes that stand side by side are thus far apart
    // in the index list until GatherRuns is called.
    for (int box = 0; box <= 120; ++box) builder.Box({static_cast<float>(box * 37 % 121) - 60.0f, 1, 0}, Vec3(0.5f));
    MeshData row = builder.Take();
    row.GatherRuns();
    auto& renderer = Spawn<MeshRenderer>(Mesh::From(std::move(row)), Material::Lit(Color{0.9f, 0.5f, 0.2f}));
    shots.Take();
    const Bitmap whole = shots.Take();
    const int allTriangles = Rendering::LastFrame().triangles;

    renderer.cullsRunsWithin = 0.0f;
    const Bitmap inRuns = shots.Take();
    EXPECT_LT(Rendering::LastFrame().triangles, allTriangles / 4);
    EXPECT_THAT(PixelAt(inRuns, {0, 1, 0}), testing::Not(LooksLike(kBlack, 8)));
    ExpectSamePicture(inRuns, whole);

    // Moved aside by more than its material may sway, it is out of view.
    renderer.Self().SetPosition({0, 40, 0});
    shots.Take();
    EXPECT_EQ(Rendering::LastFrame().triangles, 0);
}

TEST_F(FrameRendererTest, NothingIsPreparedWhenWarmedThingsComeIntoView) {
    AddGround();
    Ball({1, 1, 0}, Material::Lit(), Shadow::Still);
    // This ball is behind the camera and so is not seen in the first shot, yet it must be ready
    // when it is moved into view.
    MeshRenderer& outOfView = Ball({0, 0, -100}, Material::Unlit(), Shadow::Moving);
    MeshRenderer& hidden = Ball({}, Material::Lit());
    hidden.material->texture = Texture::FromBitmap(Bitmap(4, 4, kRed));
    hidden.Self().SetActive(false);
    Rendering::WarmUp(hidden.Self());
    Spawn<Overlay>([](DrawList& list) { list.coversScreen = true; }).Destroy();
    shots.Take();
    EXPECT_GT(Rendering::LastFrame().preparations, 0);

    RunFrames();
    outOfView.Self().SetPosition({});
    hidden.Self().SetActive(true);
    shots.Take();
    EXPECT_EQ(Rendering::LastFrame().preparations, 0);
}

TEST_F(FrameRendererTest, DebugLinesLastOneFrame) {
    camera.background = kBlack;
    // Each call draws a frame, which uses up the lines, so a box has to be added before it.
    const auto hasRed = [&] { return std::ranges::any_of(shots.Take().Pixels(), [](Rgba8 p) { return p.r > 0; }); };
    DebugLines::Box({}, Vec3(2), kRed);
    EXPECT_FALSE(hasRed());
    DebugLines::SetShown(true);
    DebugLines::Box({}, Vec3(2), kRed);
    EXPECT_TRUE(hasRed());
    RunFrames();
    EXPECT_FALSE(hasRed());
}

}  // namespace
}  // namespace engine
