/*
 * Builds what is shown around a single player: a stamina bar, two badges and a ring on the ground.
 * The bar and badges are UI on small world canvases, laid out in UI units and shrunk to metres by
 * the canvas scale. The badges and the ring start inactive, and other code switches them on.
 */
#include "content/match/character_hud_content.h"

#include "content/match/feedback_content.h"
#include "content/ui/theme.h"
#include "engine/effects/polyline.h"
#include "engine/ui/fade_group.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/world_canvas.h"

namespace {

constexpr float kMetresPerUnit = 0.01f;
constexpr Vec3 kFacingTheCamera{24.0f, 0.0f, 0.0f};
constexpr float kUnderFeet = -0.4f;  // metres
constexpr float kOverHead = 2.25f;

constexpr Vec2 kBarSize{96.0f, 22.0f};
constexpr float kBarBorder = 4.5f;
constexpr float kBarIconSize = 40.0f;
constexpr float kBadgeSize = 80.0f;

Object& AddCanvas(Object& hud, std::string name, float height) {
    Object& canvas = hud.AddChild(std::move(name), kUp * height);
    canvas.SetLocalRotation(Euler(kFacingTheCamera));
    // Children are sized in units of a centimetre: the 96 by 22 bar comes out 0.96 by 0.22 metres.
    canvas.SetLocalScale(kMetresPerUnit);
    canvas.Add<WorldCanvas>();
    return canvas;
}

Image& AddPill(Object& parent, std::string name, float inset = 0.0f, float gloss = 0.0f) {
    Object& pill = parent.AddChild(std::move(name));
    UiRect::Of(pill).Stretch(Insets::All(inset));
    return pill.Add<Image>(Shape{.radius = Shape::kRound, .top = kWhite, .gloss = gloss});
}

Image& AddIcon(Object& parent, std::string_view sprite, float size, Vec2 anchor = Anchor::kCenter, Vec2 offset = {}) {
    Object& icon = parent.AddChild("Icon");
    UiRect::Of(icon).Place(anchor, offset, Vec2(size));
    return icon.Add<Image>(Sprite::Named(sprite), PictureFit::Contain);
}

CharacterStaminaHUDBar& AddStaminaBar(Object& hud) {
    // The canvas is made at height 0 because the bar itself carries the two heights, under the
    // feet for allies and over the head for enemies.
    auto& bar = AddCanvas(hud, "StaminaBar", 0.0f).Add<CharacterStaminaHUDBar>();
    Object& gauge = bar.Self().AddChild("Gauge");
    UiRect::Of(gauge).SetSize(kBarSize);
    gauge.Add<FadeGroup>();
    bar.bgImage = AddPill(gauge, "Background");
    Object& track = gauge.AddChild("Track");
    // The border takes 4.5 from each side, which leaves 87 by 13 of the gauge for both pills.
    UiRect::Of(track).Stretch(Insets::All(kBarBorder));
    // Added before the fill, so that the trailing white shows behind it and only where the fill
    // has drawn back.
    bar.whiteStaminaBar = AddPill(track, "Trailing");
    gauge.Add<Slider>().fill = UiRect::Of(AddPill(track, "Fill").Self());
    // Moves the icon 28 units to the left, so that it hangs over the bar's end.
    bar.staminaIcon = AddIcon(gauge, "effects/bolt", kBarIconSize, Anchor::kLeft, {-0.7f * kBarIconSize, 0.0f});

    bar.fullStaminaColor = Palette::kConfirm;
    bar.midStaminaColor = Palette::kAction;
    bar.lowStaminaColor = Palette::kDanger;
    bar.bgNormalStaminaColor = Palette::kInk;
    bar.allyYOffset = kUnderFeet;
    bar.enemyYOffset = kOverHead;
    return bar;
}

Object& AddBadge(Object& hud, std::string name, std::string_view sprite) {
    Object& badge = AddCanvas(hud, std::move(name), kOverHead);
    AddIcon(badge, sprite, kBadgeSize);
    badge.SetActive(false);
    return badge;
}

}  // namespace

CharacterHUD& AddCharacterHud(Object& player) {
    Object& root = player.AddChild("CharacterHUD");
    // Clears the world rotation that came from the player, so the canvases' tilt counts from the
    // world's axes whichever way the player faces.
    root.SetRotation({});
    auto& hud = root.Add<CharacterHUD>();
    hud._owner = player;
    hud.staminaHUDBar = AddStaminaBar(root);
    hud.staminaBoostGroup = AddBadge(root, "StaminaBoost", "icons/booster").Add<FadeGroup>();
    hud.noConnectionIcon = AddBadge(root, "NoConnection", "icons/no_connection");
    return hud;
}

ActiveCircle& AddActiveCircle(Object& player) {
    constexpr int kPoints = 33;
    constexpr float kRadius = 0.55f;
    constexpr float kWidth = 0.07f;
    // AddGroundLine also lays the object flat and deactivates it, so the circle is added to an
    // object that is still off.
    Polyline& line = AddGroundLine(player.AddChild("ActiveCircle"), kWidth);
    Object& root = line.Self();
    auto& circle = root.Add<ActiveCircle>();
    circle.lineRenderer = line;
    circle.numSegments = kPoints;
    circle.radius = kRadius;
    return circle;
}
