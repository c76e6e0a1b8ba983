/*
 * Builds the popup in which a bag drops, opens and reveals a card. AddLootboxPopup makes the
 * overlay and its animation manager, and the helpers fill both with widgets, particles, timings
 * and card templates for use at run time. The bag and its effects are placed from kBagPlace, the
 * card and its labels from kCardPlace. The chest configuration and the catalogue are read during
 * the build, so both must be ready by then.
 */
#include "content/catalogue/catalogue.h"
#include "content/ui/screens/chest_views.h"
#include "progression/chests/chests_manager.h"
#include "progression/chests/views/popup_lootbox.h"

namespace Widgets {
namespace {

constexpr Vec2 kBagPlace{0.0f, -440.0f};
constexpr Vec2 kCardPlace{0.0f, 270.0f};
constexpr float kBagSide = 560.0f;
constexpr float kCardScale = 1.55f;

// Wraps a card builder in a template that adds a pop entrance and a fade group. The builder is a
// plain function pointer, so a lambda passed here can't capture anything, and the card it returns
// must carry a UICard for the final lookup.
Template<UICard> RevealedCard(Widget (*build)(Widget root)) {
    return {"Card", [build](Object& root) -> UICard& {
                const Widget card = build(root);
                AddEntrance(Animated(card), card.Self(), Entrance::Pop);
                FadeGroup::Of(card.Self());
                return card.Get<UICard>();
            }};
}

void AddBags(PopupLootbox& popup, Widget body) {
    // The ground lies 0.42 of the bag's side below its centre: 560 * 0.42 = 235.2, so y goes from
    // -440 to -675.2. The shadow, the sand and the bags' bases share this point.
    const Vec2 ground = kBagPlace - Vec2(0.0f, kBagSide * 0.42f);
    popup.IMG_bagShadow =
        Picture(body, "IMG_bagShadow", "effects/glow").Tint(kBlack).Size(760.0f, 190.0f).At(Anchor::kCenter, ground);
    popup.IMG_bagShadow->SetFit(PictureFit::Stretch);
    for (const auto& chest : ChestsManager::Instance()->Config()._configs) {
        // The base is a point on the ground, and the picture is raised 235.2 above it, which
        // brings the bag back to kBagPlace. The chest's ID both names the base and keys its
        // animator, so IDs must be unique.
        const Widget base = Box(body, chest->ID).Size(0.0f).At(Anchor::kCenter, ground).Hidden();
        auto& bag = base.Add<LootboxAnimator>();
        bag.image = Picture(base, "Bag").Size(kBagSide).At(Anchor::kCenter, kBagPlace - ground);
        bag.closed = chest->IconClosed;
        bag.opened = chest->IconOpened;
        popup.lootBoxesAnimators[chest->ID] = bag;
    }
    auto& sand = Box(body, "FX_sand").Size(380.0f, 20.0f).At(Anchor::kCenter, ground).Add<UiParticles>();
    sand.sprite = Sprite::Named("effects/puff");
    sand.colors = {Palette::kSand, Palette::kShadedSand};
    sand.count = 16;
    sand.lifeSeconds = {0.4f, 0.7f};
    sand.size = {90.0f, 170.0f};
    sand.speed = {300.0f, 900.0f};
    sand.direction = {0.0f, 180.0f};
    sand.drag = 5.0f;
    // Opacity falls from 1 at 0.3 of a puff's life to 0 at its end; halfway between, at 0.65, it
    // is 0.5.
    sand.alphaOverLife = Curve::Linear({{0.3f, 1.0f}, {1.0f, 0.0f}});
    popup.FX_sandAnimator = sand;
}

UiParticles& Stars(Widget body) {
    auto& stars = Box(body, "FX_openingStars")
                      .Size(200.0f, 40.0f)
                      .At(Anchor::kCenter, kBagPlace + Vec2(0.0f, 60.0f))
                      .Add<UiParticles>();
    stars.sprite = Sprite::Named("effects/sparkle");
    stars.colors = {kWhite, Palette::kAction, Palette::kShallows};
    stars.count = 34;
    stars.lifeSeconds = {0.6f, 1.1f};
    stars.size = {40.0f, 100.0f};
    stars.speed = {900.0f, 2000.0f};
    stars.direction = {50.0f, 130.0f};
    stars.spin = {-300.0f, 300.0f};
    stars.gravity = {0.0f, -1400.0f};
    stars.drag = 1.5f;
    stars.sizeOverLife = Curve::Linear({{0.5f, 1.0f}, {1.0f, 0.0f}});
    return stars;
}

void Pace(PopupLootbox& popup, PopupLootboxAnimationManager& show) {
    show.lootboxStartYOffset = 1100.0f;
    // One value sets both the length of the fall and the wait before the sand, so the two stay
    // matched when the fall is retimed. The ball and the stars are paired the same way below.
    show.lootboxFallDuration = popup.FX_sandDelay = 0.36f;
    show.lootboxFallCurve = Curve({{0.0f, 0.0f}, {1.0f, 1.0f, 2.0f, 2.0f}});
    show.ballOutOfBagDelay = popup.FX_starsDelay = 0.26f;
    show.cardTweenDuration = 0.5f;
    show.cardScaleOverAnimation = Curve::Smooth({{0.0f, 0.3f}, {0.5f, 0.8f}, {1.0f, 1.5f}});
    show.delayToReclick = 0.5f;
    show.glowFadeDuration = 1.4f;
}

void AddReveal(PopupLootbox& popup, PopupLootboxAnimationManager& show, Widget body) {
    // Places a widget relative to the card's centre: a rise of 500 puts the name at y = 270 + 500
    // = 770, and -412 puts the count at -142.
    const auto atCard = [](Widget widget, float rise = 0.0f) {
        return widget.At(Anchor::kCenter, kCardPlace + Vec2(0.0f, rise));
    };
    show.chestPosition = Box(body, "chestPosition").At(Anchor::kCenter, kBagPlace);
    show.imgBigGlowAroundCard = atCard(Picture(body, "imgBigGlowAroundCard", "effects/rays").Size(800.0f)).Hidden();
    show.imgGlowAroundCard = atCard(Picture(body, "imgGlowAroundCard", "effects/glow").Size(1100.0f)).Hidden();
    // One box is both the animation's target and the popup's place for the card, so the two can't
    // drift apart.
    show.cardTargetPosition = popup.uiCardEmplacement = atCard(Box(body, "uiCardEmplacement")).Scale(kCardScale);
    const Widget light =
        Picture(body, "imgGlowedBall", "effects/glow").Size(420.0f).At(Anchor::kCenter).Tint(Palette::kAction).Hidden();
    Icon(light, "effects/sparkle", 260.0f);
    show.imgGlowedBall = light;
    show.txtCardName = atCard(Label(body, "txtCardName", {}, Styles::kTitle.Sized(84.0f)), 500.0f);
    show.txtCardRarity = atCard(Label(body, "txtCardRarity", {}, Styles::kStrong), 412.0f);
    show.txtCardCount = atCard(Label(body, "txtCardCount", {}, Styles::kHero.Sized(104.0f)), -412.0f);
}

}  // namespace

Widget ResourceCard(Widget parent, std::string name, std::string_view picture) {
    const Widget card = Card(parent, std::move(name), Palette::kPlain).Size(kDeckCardSize.x, kDeckCardSize.y);
    // Light spreads from behind what the card gives.
    Picture(card, "Shine", "effects/rays").Span(Vec2(0.02f), Vec2(0.98f));
    // RevealedCard looks this component up on the finished card, so it has to be added here. The
    // picture argument may be left out, and the icon can then be set through this field.
    card.Add<UICard>().imgIcon = Picture(card, "imgIcon", picture).Span(Vec2(0.12f), Vec2(0.88f));
    return card;
}

void AddLootboxPopup(const UiLayers& ui) {
    const auto [popup, body, root] = Overlay<PopupLootbox>(ui.popups, "PopupLootbox");
    ui.gamePopups.popupLootbox = popup;
    Backdrop(root.Part("Dim"), Color::Hex(0x5A35B8), Color::Hex(0x16246A));
    Halo(body, 1100.0f, Palette::kAction.WithAlpha(0.4f)).At(Anchor::kCenter, kBagPlace);
    auto& show = root.Add<PopupLootboxAnimationManager>();
    popup.popupLootboxAnimationManager = show;
    show.cardRaritiesSO = Catalogue::Get().rarities;
    Pace(popup, show);
    AddBags(popup, body);
    popup.FX_openingStars = Stars(body);
    AddReveal(popup, show, body);
    popup.deckCard = RevealedCard([](Widget parent) { return DeckCard(parent, "DeckCard"); });
    popup.resourceCard = RevealedCard([](Widget parent) { return ResourceCard(parent, "ResourceCard"); });
    popup.txtTapToOpen = Label(body, "txtTapToOpen", {}, Styles::kHeading)
                             .At(Anchor::kBottom, {0.0f, 90.0f})
                             .Idles(Idle::Pulse)
                             .Hidden();
    show.imgWhiteFlash = Layer(root, "imgWhiteFlash").Look(Looks::Flat(kWhite)).Hidden();
}

}  // namespace Widgets
