/*
 * Builds the loading picture from sprites and gradient shapes, and hands back the two parts that
 * change as loading goes on: the slider and the percentage text. Picture places a sprite, and Sway
 * and Turn add endless motion to it. The tweens run on unscaled time, so the screen stays alive
 * even while game time is slowed or stopped.
 */
#include "content/loading/loading_look.h"

#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/localized_label.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_label.h"
#include "kit/prelude.h"

namespace {

constexpr Color kInk = Color::Hex(0x14284B);
constexpr TextInk kLettering{.outline = 0.13f, .outlineColor = kInk, .shadowDrop = 0.07f};
constexpr Shape kSky{.top = Color::Hex(0x1E9BE0), .bottom = Color::Hex(0xF4FDFF)};
constexpr Shape kBarTrack{.radius = Shape::kRound,
                          .top = Color::Hex(0x1B3868),
                          .bottom = Color::Hex(0x2C5596),
                          .border = 8,
                          .borderColor = kInk,
                          .shadowDrop = 10,
                          .shadowColor = kInk.WithAlpha(0.25f)};
constexpr Shape kBarFill{.radius = Shape::kRound,
                         .top = Color::Hex(0xFFDC4A),
                         .bottom = Color::Hex(0xFFB01E),
                         .lip = 8,
                         .lipColor = Color::Hex(0xE8890C),
                         .gloss = 0.4f};

// The sprite at a multiple of its own size, with its centre `offset` from a point of the parent.
Object& Picture(Object& parent, const std::string& sprite, Vec2 anchor, Vec2 offset, float scale) {
    // The child is named after the part behind the slash, so "loading/cloud" gives "cloud".
    // Without a slash, npos + 1 wraps to 0 and the whole name is kept.
    Object& picture = parent.AddChild(sprite.substr(sprite.find('/') + 1));
    const Image& image = picture.Add<Image>(Sprite::Named(sprite));
    image.Area().Place(Anchor::kCenter, {}, image.GetSprite().Size() * scale);
    image.Area().SetAnchors(anchor, anchor);
    image.Area().SetAnchoredPosition(offset);
    return picture;
}

// Moves the shift and not the anchored position, so the place given by Picture stays the middle of
// the swing. A reach of {40, 0} runs from -40 to 40 and back; a negative reach starts at the other
// end.
void Sway(Object& object, Vec2 reach, float seconds) {
    UiRect& rect = UiRect::Of(object);
    Tween::Value(rect, -reach, reach, seconds, [&rect](Vec2 shift) { rect.SetShift(shift); })
        .Ease(Ease::InOutSine)
        .Loops(Tween::kForever, LoopType::Yoyo)
        .Unscaled();
}

// Linear easing keeps the speed even where one turn joins the next.
void Turn(Object& object, float secondsPerTurn) {
    Tween::Spin(object, {0, 0, -360}, secondsPerTurn).Ease(Ease::Linear).Loops(Tween::kForever).Unscaled();
}

void AddSky(Object& screen) {
    Image& sky = screen.AddChild("sky").Add<Image>(kSky);
    sky.Area().Stretch();
    // Stops pointer presses here, so that they don't reach whatever lies behind the loading
    // screen.
    sky.opaque = sky.catchesPointer = true;
    Object& rays = Picture(screen, "effects/rays", {0.5f, 0.56f}, {}, 1.0f);
    UiRect::Of(rays).SetSize(Vec2(1400));
    Turn(rays, 60);
    Sway(Picture(screen, "loading/cloud", {0.08f, 0.66f}, {}, 1.9f), {40, 0}, 7);
    Sway(Picture(screen, "loading/cloud", {0.94f, 0.74f}, {}, 1.5f), {-30, 0}, 6);
    Sway(Picture(screen, "loading/cloud", {0.12f, 0.95f}, {}, 1.2f), {20, 0}, 5);
}

void AddBeach(Object& screen) {
    Picture(screen, "loading/beach", Anchor::kBottom, {0, 400}, 1.0f);
    Picture(screen, "loading/palm", Anchor::kBottomLeft, {205, 720}, 0.84f);
    // The negative x scale mirrors the sprite, so one palm picture serves both sides.
    Picture(screen, "loading/palm", Anchor::kBottomRight, {-180, 680}, 0.72f).SetLocalScale({-1, 1, 1});
}

void AddSpike(Object& screen) {
    constexpr Vec2 kLeap{0.5f, 0.46f};
    Sway(Picture(screen, "loading/athlete", kLeap, {-10, 0}, 0.92f), {0, 12}, 1.2f);
    Object& ball = Picture(screen, "icons/ball", kLeap, {300, 390}, 1.55f);
    // Same time as the athlete but the opposite direction: the shifts go from -12 and 10 to 12 and
    // -10, so the upright gap between their centres closes from 412 to 368 and opens again.
    Sway(ball, {0, -10}, 1.2f);
}

Slider& AddBar(Object& parent) {
    Object& track = parent.AddChild("progressBar");
    track.Add<Image>(kBarTrack).Area().Place(Anchor::kBottom, {0, 130}, {820, 84});
    Object& groove = track.AddChild("groove");
    // The inset leaves 796 by 60 of the 820 by 84 track for the fill.
    UiRect::Of(groove).Stretch(Insets::All(12));
    Slider& bar = track.Add<Slider>();
    bar.fill = groove.AddChild("fill").Add<Image>(kBarFill).Area();
    bar.fill->Stretch();
    return bar;
}

TextLabel& AddText(Object& parent, const std::string& name, float size, float height) {
    TextLabel& text = parent.AddChild(name).Add<TextLabel>("", TextFormat{.size = size}, kLettering);
    text.Area().Place(Anchor::kBottom, {0, height}, {820, 84});
    return text;
}

}  // namespace

LoadingLook BuildLoadingLook(Object& screen) {
    AddSky(screen);
    AddBeach(screen);
    Picture(screen, "brand/logo", {0.5f, 0.835f}, {}, 0.82f);
    AddSpike(screen);

    Slider& bar = AddBar(screen);
    // At 226 the caption clears the bar at 130, which is 84 high, by 12 units; the percentage at
    // 132 lies over the bar.
    AddText(screen, "caption", 58, 226).Self().Add<LocalizedLabel>("loading");
    TextLabel& percentage = AddText(screen, "progressText", 46, 132);
    percentage.SetText("0%");
    return {bar, percentage};
}
