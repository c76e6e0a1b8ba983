/*
 * Assembles cards as trees of widgets and stores the parts in the fields of the UICard or
 * CardItemView on the root, through which the view reaches them. The texts of a card's data are
 * built empty, and several marks start hidden. In DeckCard the helpers share one UICard and add
 * their parts in turn, so the order of the calls is also the order of stacking.
 */
#include "content/ui/widgets/cards.h"

#include "content/catalogue/catalogue.h"
#include "content/ui/widgets.h"
#include "progression/cards/views/ui_card.h"

namespace Widgets {
namespace {

// A little under the 30 of Looks::Card, for a cover that lies 6 units inside the card's edge.
constexpr float kCardRadius = 28.0f;

void AddStatRows(UICard& card, Widget face) {
    // The strip begins 86 units above the bottom edge, just clear of the progress meter, which
    // ends at 28 + 52 = 80.
    const Widget strip = Box(face, "Stats")
                             .Look(Looks::Flat(kWhite, 16.0f))
                             .AlongBottom(58.0f, {16.0f, 86.0f, 16.0f, 0.0f})
                             .AsRow(14.0f);
    card.footerStatsImage = strip;
    for (int row = 0; row < 2; ++row) {
        const Widget stat = Row(strip, "Stat", 4.0f);
        auto& display = stat.Add<UIStatDisplay>();
        display.imgIcon = Picture(stat, "imgIcon").Size(52.0f);
        display.txtStatValue = Label(stat, "txtStatValue", {}, Styles::kSmall.Sized(38.0f));
        // The displays are stored from left to right, so an index in statDisplays is also a place
        // in the strip.
        card.statDisplays.push_back(display);
    }
}

void AddProgress(UICard& card, Widget face) {
    const Insets place{16.0f, 28.0f, 16.0f, 0.0f};
    const Widget meter = Meter(face, "Progress", Palette::kPlain).AlongBottom(52.0f, place);
    card.progressGroup = meter;
    card.imgProgress = meter.Part("Fill");
    // Lies over the ordinary fill and under the amount and the arrow, which are built after it.
    // The inset leaves the meter's outline visible.
    card.img_filled_full =
        Box(meter, "Full").Look(Looks::BarFill(Palette::kConfirm)).Fill(Insets::All(Metrics::kOutline));
    card.txtAmount = Label(meter, "txtAmount", {}, Styles::kSmall).Fill({40.0f, 4.0f, 40.0f, 0.0f});
    card.img_arrow_levelUp = Icon(meter, "icons/arrow_up", 68.0f).At(Anchor::kLeft, {-14.0f, 6.0f}).Idles(Idle::Bob);
    // Takes the same place as the meter but is a child of the face, so it can show while
    // progressGroup is hidden.
    card.txtStatus = Label(face, "txtStatus", {}, Styles::kSmall).AlongBottom(52.0f, place);
}

void AddLock(UICard& card, Widget face) {
    // The cover stops 84 units above the bottom, so the meter or the status below it stays
    // readable on a locked card.
    const Widget cover = Box(face, "Locked")
                             .Look(Looks::Flat(Palette::kInk.WithAlpha(0.66f), kCardRadius))
                             .Fill({6.0f, 84.0f, 6.0f, 6.0f});
    card.lockedGroup = cover.Hidden();
    Icon(cover, "icons/lock", 120.0f).At(Anchor::kCenter, {0.0f, 50.0f});
    card.txtUnlockCondition =
        Paragraph(cover, "txtUnlockCondition", {}, Styles::kSmall.Sized(31.0f)).AlongBottom(110.0f, Insets::All(8.0f));
}

void AddMarks(UICard& card, Widget root) {
    const Widget level = Box(root, "Level")
                             .Look(Looks::Plate(Palette::kInk, Shape::kRound))
                             .Size(76.0f)
                             .At(Anchor::kTopLeft, {12.0f, -70.0f});
    card.txtLevel = Label(level, "txtLevel", {}, Styles::kStrong.Sized(42.0f)).Fill({8.0f, 6.0f, 8.0f, 0.0f});

    const Widget worn = Box(root, "equippedHeader")
                            .Look(Looks::Plate(kWhite, Shape::kRound))
                            .Size(76.0f)
                            .At(Anchor::kTopRight, {-12.0f, -70.0f});
    // The component sits on the hidden badge itself, which is also its background, so showing that
    // one object brings up the check mark too.
    auto& header = worn.Hidden().Add<EquippedHeader>();
    header.character1BG = worn;
    header.character1Header = Icon(worn, "icons/check", 50.0f);
    card.equippedHeader = header;

    card.newHeader = Tag(root, "newHeader", "new").At(Anchor::kTopRight, {16.0f, 40.0f}).Turn(-6.0f).Hidden();
    card.newDot = NotificationDot(root, "newDot").Scale(1.25f).At(Anchor::kTopRight, {30.0f, 30.0f});
    card.upgradeDot =
        NotificationDot(root, "upgradeDot", Palette::kConfirm).Scale(1.25f).At(Anchor::kTopLeft, {-30.0f, 30.0f});
}

}  // namespace

Widget DeckCard(Widget parent, std::string name) {
    const Widget root = Card(parent, std::move(name)).Size(kDeckCardSize.x, kDeckCardSize.y);
    auto& card = root.Add<UICard>();
    card.cardRaritiesSO = Catalogue::Get().rarities;
    card.changeNameColor = false;
    // The root's own image serves as the background, so there is no separate part for it.
    card.imgBG = root;
    card.imgIcon = Picture(root, "imgIcon").Size(226.0f).At(Anchor::kBottom, {0.0f, 140.0f});
    // The name keeps clear of the dots on both top corners.
    card.txtCardName =
        Label(root, "txtCardName", {}, Styles::kSmall.Sized(40.0f)).AlongTop(56.0f, {48.0f, 0.0f, 48.0f, 12.0f});
    AddStatRows(card, root);
    AddProgress(card, root);
    AddMarks(card, root);
    // Comes last so that the cover lies over the picture, the stats and the marks.
    AddLock(card, root);
    return root;
}

Widget Selectable(Widget deckCard) {
    // Works only on a widget that has a UICard. Tappable picks the kind of button from the
    // parents, so a card meant for a list must already be inside it.
    deckCard.Get<UICard>().btn = Tappable(deckCard);
    return deckCard;
}

Widget CardItem(Widget parent, std::string name) {
    const Widget root = Card(parent, std::move(name));
    auto& view = root.Add<CardItemView>();
    view.CardBackground = root;
    // Makes one look for each rarity, in the order of the enum, so the rarity's number is the
    // index. Each name in kRarityNames needs a colour in Palette::Of, which throws otherwise.
    for (size_t rarity = 0; rarity < kRarityNames.size(); ++rarity) {
        view.RaritiesBG.push_back(Looks::Card(Palette::Of(static_cast<Rarity>(rarity))));
    }
    // The places are fractions of the card, as no size is set here: the name takes the heights
    // from 0.07 to 0.24, and the picture starts where it ends.
    view.Icon = Picture(root, "Icon").Span({0.06f, 0.24f}, {0.94f, 0.95f});
    view.NameText = Label(root, "NameText", {}, Styles::kSmall).Span({0.06f, 0.07f}, {0.94f, 0.24f});
    return root;
}

Widget NotificationDot(Widget parent, std::string name, Color color) {
    const Widget badge = Badge(parent, std::move(name), color).Hidden();
    // The badge carries the component and is also its count text.
    badge.Add<UINotificationDot>().txtNewCount = badge;
    return badge;
}

}  // namespace Widgets
