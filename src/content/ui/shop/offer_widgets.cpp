/*
 * Turns an offer into widgets with a PurchaseElement that sells it. Sell makes the element and its
 * price button, and the tiles and packs then add their own pictures and captions to the element's
 * fields. Colours, text styles and the choice of captions are settled while building, from the
 * offer's config at that moment. The kind of config also decides whether a purchase asks first or
 * leads back to the shop.
 */
#include "content/ui/shop/offer_widgets.h"

#include "progression/cards/views/ui_card.h"
#include "progression/chests/chest_config.h"
#include "progression/shop/wallet_offers.h"

namespace Widgets {
namespace {

// SellFromTile gives this height both to Sell, which sizes the price and icon by it, and to the
// final layout of the button.
constexpr float kTileButtonHeight = Metrics::kTouchTarget;
constexpr float kTileInset = 16.0f;
constexpr Vec2 kPrizeSize{264.0f, 300.0f};

// The cast gives null for any other kind of config, which turns into false.
bool PaidFromWallet(const PurchaseConfig& offer) { return dynamic_cast<const PricedPurchaseConfig*>(&offer); }

Color ButtonColor(const PurchaseConfig& offer) {
    // The wallet is tested first, so the currency matters just for offers that are not priced in
    // the wallet: videos get one colour and the rest another.
    if (PaidFromWallet(offer)) return Palette::kAction;
    return offer.Currency == TransactionCurrency::rv ? Palette::kOffer : Palette::kConfirm;
}

// A price that the player cannot pay turns red, which is lost inside a dark outline.
TextStyle PriceStyle(const PurchaseConfig& offer) {
    // Other offers keep the usual button text. Wallet prices get a white outline around dark text
    // instead.
    if (!PaidFromWallet(offer)) return Styles::kButton;
    return {Styles::kButton.format, {.outline = 0.1f, .outlineColor = kWhite}, Palette::kInk};
}

Handle<UiParticles> Sparkles(Widget parent) {
    auto& sparkles = Box(parent, "FX").At(Anchor::kCenter).Add<UiParticles>();
    sparkles.sprite = Sprite::Named("effects/sparkle");
    sparkles.colors = {kWhite, Palette::kAction};
    sparkles.count = 16;
    sparkles.lifeSeconds = {0.5f, 0.8f};
    sparkles.size = {50.0f, 100.0f};
    sparkles.speed = {400.0f, 900.0f};
    sparkles.drag = 3.5f;
    // Sparks shrink evenly to nothing, while the drag slows their flight.
    sparkles.sizeOverLife = Curve::Linear({{0.0f, 1.0f}, {1.0f, 0.0f}});
    return sparkles;
}

// It is made without words, and whoever holds the handle has to supply the text.
Widget Sticker(Widget parent, std::string name) { return Tag(parent, std::move(name), {}).Turn(-8.0f); }

Widget StruckOut(Widget parent, std::string name, const TextStyle& style) {
    const Widget price = Label(parent, std::move(name), {}, style);
    Box(price, "Stroke")
        .Look(Looks::Flat(Palette::kDanger, 4.0f))
        .Span({0.0f, 0.5f}, {1.0f, 0.5f}, {-10.0f, -4.0f, -10.0f, -4.0f})
        .Turn(8.0f);
    return price;
}

// Gems are spent only after a question, and a player who is short is led to more.
PurchaseElement& SellFromTile(Widget tile, const OfferSets& offer) {
    // The tile is both owner and parent. The width of 0 is a placeholder, since AlongBottom
    // stretches the button next; the height still counts, as Sell scales the icon and price by it.
    PurchaseElement& element = Sell(tile, tile, offer, {0.0f, kTileButtonHeight});
    Widget(element.btnPurchase->Self())
        .AlongBottom(kTileButtonHeight, {kTileInset, kTileInset + 10.0f, kTileInset, 0.0f});
    // The pointer from the cast becomes a flag: true for any offer priced in the wallet. The flag
    // below is narrower and is true for gem prices alone.
    element.BackToShopWhenNotEnough = dynamic_cast<const PricedPurchaseConfig*>(&element.Config());
    element.displayPopupConfirmation = dynamic_cast<const GemPurchaseConfig*>(&element.Config());
    return element;
}

// The height is 1.3 times the text size, so a line of 58 gets 75.4 and larger text keeps its room.
Widget Line(Widget tile, std::string name, const TextStyle& style, float fromTop) {
    return Label(tile, std::move(name), {}, style).AlongTop(style.format.size * 1.3f, {18.0f, 0.0f, 18.0f, fromTop});
}

// A tile has two lines of text, which say what matters most about its kind of offer.
void CaptionTile(PurchaseElement& element, Widget headline, Widget detail) {
    const PurchaseConfig& offer = element.Config();
    // A chest uses both lines for its name and content, so it returns before the amounts are
    // looked at.
    if (offer.Chest) {
        element.ChestName = headline;
        element.ChestContent = detail;
        return;
    }
    if (offer.StaminaConsumableAmount > 0) {
        element.txtStaminaConsumableAmount = headline;
    } else {
        // One label serves both amounts, so the element can write either without the tile knowing
        // which currency is sold.
        element.GemsCount = element.CoinsCount = headline;
    }
    // With free gems or money on top, the second line explains the amount; without them it is the
    // title.
    const bool hasBonus = offer.FreeGemsAmount > 0 || offer.FreeMoneyAmount > 0;
    (hasBonus ? element.AmountDetails : element.Title) = detail;
}

Widget Stamp(Widget tile, std::string name, const Words& words) {
    // Hidden at first: the element's groups of parents decide when a stamp is seen.
    const Widget stamp = Layer(tile, std::move(name)).Hidden();
    Paragraph(stamp, "Text", words, Styles::kSmall).AlongBottom(kTileButtonHeight, {20.0f, 30.0f, 20.0f, 0.0f});
    return stamp;
}

Widget Prize(Widget row, std::string name, Color color) {
    return Card(row, std::move(name), color).Size(kPrizeSize.x, kPrizeSize.y);
}

Widget PrizePicture(Widget prize, std::string_view sprite) {
    return Picture(prize, "Picture", sprite).Size(220.0f).At(Anchor::kTop, {0.0f, -8.0f});
}

Widget PrizeCaption(Widget prize, std::string name) {
    return Label(prize, std::move(name)).AlongBottom(60.0f, {18.0f, 24.0f, 18.0f, 0.0f});
}

// The chest goes before the card. An offer with neither gets no widget here, and the element's
// chest and card fields stay unset.
void AddLootPrize(PurchaseElement& element, Widget prizes) {
    if (element.Config().Chest) {
        const Widget chest = Prize(prizes, "Chest", Palette::kOffer);
        // The picture starts without a sprite and is handed to the element as its icon.
        element.Icon = {PrizePicture(chest, {})};
        element.ChestName = PrizeCaption(chest, "ChestName");
    } else if (element.Config().CardConfig()) {
        const Widget card = CardItem(prizes, "Card").Size(kPrizeSize.x, kPrizeSize.y);
        element.CardItemView = card;
        element.CardAmount = Tag(card, "CardAmount", {}, Palette::kHeader).At(Anchor::kTopRight, {12.0f, 14.0f});
    }
}

}  // namespace

PurchaseElement& Sell(Widget owner, Widget parent, const OfferSets& offer, Vec2 buttonSize) {
    auto& element = owner.Add<PurchaseElement>();
    // This must come before any use of Config(), which the button's colour and the price's style
    // need below.
    element.allConfigs = offer;
    const Widget button =
        BlankButton(parent, "btnPurchase", ButtonColor(element.Config())).Size(buttonSize.x, buttonSize.y);
    // The bottom padding equals the button's lip, so the icon and price are centred on the face
    // and not on the whole button.
    button.AsRow(8.0f).Pad({20.0f, Metrics::kButtonLip, 20.0f, 0.0f});
    element.btnPurchase = button;
    // Icon and price follow the button's height: a button of 156 gets an icon of 81.12 and text of
    // 62.4.
    element.CurrencyIcon = Picture(button, "CurrencyIcon").Size(buttonSize.y * 0.52f);
    element.Price = Label(button, "Price", {}, PriceStyle(element.Config()).Sized(buttonSize.y * 0.4f));
    // The sparkles are a child of the parent and not of the button, so hiding the button does not
    // hide them.
    element.FX = Sparkles(parent);
    return element;
}

Widget OfferTile(Widget parent, const OfferSets& offer, Color color) {
    // The tile's name, text size and sticker come from the offer that is live now. The element
    // gets the whole set.
    const PurchaseConfig& live = LiveOffer(offer);
    const Widget tile = Card(parent, live.ID, color);
    // In a tile of 320 by 470 this leaves 260 by 206 for the picture, between the headline above
    // and the detail and button below.
    const Widget picture = Picture(tile, "Picture").Fill({30.0f, 180.0f, 30.0f, 84.0f});
    // Chests get smaller text because their headline is a name and not an amount.
    const Widget headline = Line(tile, "Headline", Styles::kHeading.Sized(live.Chest ? 46.0f : 58.0f), 18.0f);
    const Widget detail =
        Label(tile, "Detail", {}, Styles::kSmall.Sized(32.0f)).AlongBottom(44.0f, {18.0f, 150.0f, 18.0f, 0.0f});

    PurchaseElement& element = SellFromTile(tile, offer);
    element.Icon = {picture};
    CaptionTile(element, headline, detail);
    // Without a discount no sticker is made, and PercentOff stays unset.
    if (live.PercentOff > 0) element.PercentOff = Sticker(tile, "PercentOff").At(Anchor::kTopRight, {14.0f, -84.0f});
    return tile;
}

Widget DealTile(Widget parent, const OfferSets& offer, Color color) {
    const Widget tile = Card(parent, LiveOffer(offer).ID, color);
    const Widget card = CardItem(tile, "CardItemView").Fill({22.0f, 160.0f, 22.0f, 22.0f});
    const Widget amount = Tag(tile, "CardAmount", {}, Palette::kHeader).At(Anchor::kTopRight, {4.0f, 10.0f});

    PurchaseElement& element = SellFromTile(tile, offer);
    element.DailyDeal = DailyDealType::CARD;
    // SellFromTile has just set this to true for gem prices, so the line must stay after that
    // call. Deals are bought without a question.
    element.displayPopupConfirmation = false;
    element.CardItemView = card;
    element.CardAmount = amount;
    // The three lists are the tile's states: for sale shows the card, amount and button; bought
    // shows the card and its stamp; no offer shows the lock stamp alone. The card is in two lists
    // because it stays visible after a purchase.
    element.NonPurchasedParent = {card, amount, element.btnPurchase->Self()};
    const Widget purchased = Stamp(tile, "Purchased", "Shop/collected");
    const Widget tick = Box(purchased, "Tick").Look(Looks::Plate(Palette::kConfirm, Shape::kRound)).Size(96.0f);
    Icon(tick.At(Anchor::kTopRight, {6.0f, 14.0f}), "icons/check", 64.0f);
    const Widget noOffer = Stamp(tile, "NoOffer", "Shop/nodeal");
    Icon(noOffer, "icons/lock", 120.0f).At(Anchor::kCenter, {0.0f, 70.0f});
    element.PurchasedParent = {card, purchased};
    element.NoOfferParent = {noOffer};
    return tile;
}

// Rows show their children in the order they are made, so the old price is built before Sell adds
// the button, and the discount after it.
PurchaseElement& AddPack(Widget owner, Widget column, const OfferSets& offer) {
    const Widget prizes = Row(column, "Prizes", 20.0f);
    const Widget deal = Row(column, "Deal", 36.0f);
    const Widget oldPrice = StruckOut(deal, "OldPrice", Styles::kHeading);
    PurchaseElement& element = Sell(owner, deal, offer, {400.0f, 156.0f});
    Widget(element.btnPurchase->Self()).Shiny();
    element.OldPrice = oldPrice;
    // The box keeps 180 by 100 free in the row, while the tilted sticker inside is scaled on its
    // own.
    element.PercentOff = Sticker(Box(deal, "Discount").Size(180.0f, 100.0f), "PercentOff").Scale(1.4f);

    const Widget gold = Prize(prizes, "Gold", Color::Hex(0xFF9A2E));
    PrizePicture(gold, "shop/gold_4");
    element.CoinsCount = PrizeCaption(gold, "CoinsCount");
    // Called between gold and gems so that the chest or card stands in the middle.
    AddLootPrize(element, prizes);
    const Widget gems = Prize(prizes, "Gems", Palette::kSky);
    PrizePicture(gems, "shop/gems_3");
    element.GemsCount = PrizeCaption(gems, "GemsCount");
    return element;
}

Sprite PackPrize(const PurchaseConfig& pack) {
    // The order is the ranking: a chest beats a card, and the pack's own icon is the fallback when
    // it has neither.
    if (pack.Chest) return pack.Chest->IconClosed;
    return pack.CardConfig() ? pack.CardConfig()->Icon : pack.Icon;
}

Widget TimeLeft(Widget parent, std::string name) {
    // The width of 560 is a default; the shop's banners and daily deals set their own on the
    // result.
    const Widget pill =
        Row(parent, std::move(name), 12.0f).Look(Looks::Pill()).Size(560.0f, 72.0f).Pad({24.0f, 0.0f, 30.0f, 0.0f});
    Icon(pill, "icons/clock", 56.0f);
    Label(pill, "Text", {}, Styles::kSmall.Sized(38.0f));
    return pill;
}

}  // namespace Widgets
