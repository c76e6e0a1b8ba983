/*
 * Builds the popup that shows one card: the card with its upgrade flourish, its rarity and facts,
 * a bar for each stat, and the buttons to upgrade and equip. It makes the widgets and stores them
 * in PopupGearStats, leaving texts that depend on the card empty. The parts are added to the body
 * in the order in which they follow each other, so moving a call moves its part.
 */
#include "content/catalogue/catalogue.h"
#include "content/ui/screens/menu_screens.h"
#include "menus/collection/popup_gear_stats.h"

namespace Widgets {
namespace {

// Both the length of the swell and the delay of what follows, so the two phases stay joined when
// it changes.
constexpr float kSwellSeconds = 0.66f;

// The card swells into a flash, and drops back in a burst of rays.
void AddFlourish(TransitionPlayer& player, Widget card, Widget rays, Widget flash) {
    const UiPose swollen{.scale = 1.22f, .degrees = 4.0f};
    const UiPose unseen{.alpha = 0.0f};
    // An entry gives the target, the pose it starts from, the pose it ends in, the seconds, the
    // easing and the delay; an empty pose is the resting one. The card swells until 0.66 and lands
    // at 1.36, the flash has faded by 1.16, and the rays, held at no size until 0.66, are gone at
    // 1.86.
    player.intro = {
        {card, {}, swollen, kSwellSeconds, Ease::InBack},
        {card, swollen, {}, 0.7f, Ease::OutBounce, kSwellSeconds},
        {flash, unseen, {}, kSwellSeconds, Ease::InCubic},
        {flash, {}, unseen, 0.5f, Ease::OutQuad, kSwellSeconds},
        {rays, {.scale = 0.0f}, {.scale = 0.0f}, kSwellSeconds},
        {rays, {.scale = 0.4f}, {.scale = 1.6f, .degrees = 50.0f, .alpha = 0.0f}, 1.2f, Ease::OutCubic, kSwellSeconds}};
}

void AddCard(PopupGearStats& popup, Widget body) {
    const Widget top = Row(body, "Top", 40.0f);
    const Widget frame = Box(top, "upgradeCardFrame").Size(kDeckCardSize.x, kDeckCardSize.y);
    // Larger than the card and a child of the frame, so the rays spread past its edges and don't
    // swell with it.
    const Widget rays = Picture(frame, "Rays", "effects/rays").Size(800.0f).Tint(Palette::kAction);
    const Widget card = DeckCard(frame, "gearCard");
    // A child of the card, unlike the rays, so it grows and tilts along with it.
    const Widget flash = Layer(card, "Flash").Look(Looks::Flat(kWhite, 32.0f));
    // Both rest unseen; only the flourish shows them.
    for (const Widget& effect : {rays, flash}) FadeGroup::Of(effect.Self()).alpha = 0.0f;
    popup.gearCard = card;
    popup.upgradeAnimator = frame.Add<TransitionPlayer>();
    AddFlourish(*popup.upgradeAnimator, card, rays, flash);

    // As wide as what it shows, so that a card with nothing beside it stands in the middle.
    const Widget facts = Column(top, "Facts", 26.0f);
    // One tag fills the three rarity fields below.
    const Widget rarity = Tag(facts, "rarityLabel", {}, kWhite).Scale(1.25f);
    popup.rarityLabel = rarity;
    popup.imgRarity = rarity;
    popup.txtRarity = rarity;
    rarity.Get<LocalizedLabel>().upperCase = true;
    popup.txtGearMaxLevel = Label(facts, "txtGearMaxLevel", {}, Styles::kBody.Sized(44.0f));
    popup.btn_maxStats =
        Button(facts, "btn_maxStats", "maxstats", Palette::kPlain, "icons/star").Size(460.0f, Metrics::kTouchTarget);
    popup.equippedByOtherTxt = Paragraph(facts, "equippedByOtherTxt", {}, Styles::kSmall.Sized(38.0f)).Width(490.0f);
}

void AddButtons(PopupGearStats& popup, Widget body) {
    const Widget answers = Row(body, "Answers");
    const Widget upgrade = BlankButton(answers, "upgradeButton", Palette::kConfirm).Height(176.0f).Flex();
    popup.upgradeButton = upgrade;
    // The button carries two contents, the offer with its price and the "maxlevel" text. Both are
    // built here, and the popup holds both so that it can show the one that fits.
    const Widget offer = Column(upgrade, "CanUpgrade", 4.0f).Flex();
    popup.canUpgradeGroup = offer;
    Label(offer, "Text", "upgrade", Styles::kSmall.Sized(38.0f));
    popup.upgradeCost = Amount(offer, "upgradeCost", Icons::kGold, Styles::kButton);
    popup.cannotUpgradeTxt = Label(upgrade, "cannotUpgradeTxt", "maxlevel", Styles::kButton).Flex();
    const Widget equip = Button(answers, "equipButton", "equip", Palette::kAction).Height(176.0f).Flex();
    popup.equipButton = equip;
    // Kept apart from the button so that the wording can change.
    popup.equipText = equip.Part("Text");
}

}  // namespace

void AddGearStatsPopup(const UiLayers& ui) {
    const auto [popup, body, root] = Dialog<PopupGearStats>(ui.popups, "PopupGearStats", {});
    ui.gamePopups.popupGearStats = popup;
    // The dialog is made with an empty title, and the popup gets that title as the place for the
    // card's name.
    popup.txtGearName = root.Part("Title");
    popup.raritySO = Catalogue::Get().rarities;
    AddCard(popup, body);

    const Widget stats = Column(body, "statList", 14.0f).Look(Looks::Well()).Pad(28.0f);
    popup.statList = stats.Add<StatList>();
    // The index is cast to the stat, so a bar's place in statDisplays equals its StatType. That
    // holds as long as the stats are numbered from 0 without gaps.
    for (int stat = 0; stat < kStatCount; ++stat) {
        popup.statList->statDisplays.push_back(StatBar(stats, static_cast<StatType>(stat), /*detailed=*/true));
    }
    AddButtons(popup, body);
}

}  // namespace Widgets
