/*
 * Builds the shop's popups and the layer for flying rewards, and registers the popups in
 * ui.gamePopups. Each pack gets its own PopupShop, while boosters, confirmation and the wait for
 * the store have one popup each. The offers inside are built by the shared offer widgets, so
 * buying works as it does in the shop. The confirmation goes into ui.questions, and the other
 * popups into ui.popups. The reward animator gets builders for its items and not finished widgets.
 */
#include "content/catalogue/catalogue.h"
#include "content/ui/shop/offer_widgets.h"
#include "content/ui/shop/shop_content.h"
#include "kit/rewards/old_generic_reward_animator.h"
#include "progression/consumables/views/popup_consumables.h"
#include "progression/shop/packs/popup_shop.h"
#include "progression/shop/views/iap_wait_view.h"
#include "progression/shop/views/popup_confirmation.h"

namespace Widgets {
namespace {

// A prize in a pool of light.
Widget Showcase(Widget body, float height, Color color) {
    const Widget stage = Box(body, "Showcase").Look(Looks::Plate(color, 36.0f)).Height(height).Wide();
    // The clip keeps the rays, which are 1000 across, and the halo inside the plate. What is added
    // to the stage itself, such as a tilted tag, may stick out.
    const Widget light = Layer(stage, "Light").Clip(30.0f, Metrics::kOutline);
    Rays(light, 1000.0f, kWhite.WithAlpha(0.35f));
    // The halo grows with the stage: a height of 380 gives 494, so its rim is cut by the clip.
    Halo(light, height * 1.3f, kWhite.WithAlpha(0.6f));
    return stage;
}

PopupShop& AddPackPopup(const UiLayers& ui, const OfferSets& offer, std::string_view emblem, Color color) {
    const std::string& id = LiveOffer(offer).ID;
    const auto [popup, body, root] = Dialog<PopupShop>(ui.popups, "PopupShop", id);
    // Each variant's ID leads to the same popup, so a lookup works whichever variant is live.
    // Registering the live one alone would lose the popup when the offer changes.
    for (const auto& variant : offer) ui.gamePopups.shopPopups[variant->ID] = popup;

    const Widget stage = Showcase(body, 380.0f, color);
    Picture(stage, "Emblem", emblem).Size(340.0f).At(Anchor::kBottom, {0.0f, 8.0f}).Enters(Entrance::Pop, 0.12f);
    Tag(stage, "OneTime", "Shop/onetime").At(Anchor::kTopLeft, {-14.0f, 18.0f}).Turn(5.0f);
    // The element goes on the dialog's root, while its widgets go into the body's column.
    AddPack(root, body, offer).Placement = "Popup";
    popup.txtTimeLeft = TimeLeft(body, "txtTimeLeft");
    return popup;
}

void AddPackPopups(const UiLayers& ui, const Catalogue& catalogue) {
    PopupShop& starter = AddPackPopup(ui, catalogue.shop.starterPack, "coach/thumbs_up", Palette::kSky);
    // Set for the starter pack alone; the league popups keep the default window.
    starter.window = OfferWindow::AfterEquipTutorial;
    ui.gamePopups.popupStarterPack = starter;
    for (const auto& [league, offer] : catalogue.shop.leaguePacks) {
        // The league becomes part of the sprite's name, so each league with a pack needs a badge
        // under that name.
        AddPackPopup(ui, offer, fmt::format("leagues/badge_{}", league), Palette::kSea);
    }
}

void AddBoosterPopup(const UiLayers& ui, const Catalogue::Shop& shop) {
    const auto [popup, body, root] = Dialog<PopupConsumables>(ui.popups, "PopupConsumables", "Shop/boosters");
    ui.gamePopups.popupConsumables = popup;
    const Widget stage = Showcase(body, 320.0f, Palette::kSky);
    Picture(stage, "Picture", "shop/boosters").Size(280.0f).Enters(Entrance::Pop, 0.12f);
    popup._txtTotalCount =
        Tag(stage, "_txtTotalCount", {}, Palette::kHeader).Scale(1.25f).At(Anchor::kBottomRight, {-50.0f, 28.0f});
    Paragraph(body, "Help", "Shop/boostershelp", Styles::kBody.Sized(44.0f));

    // The popup has two bottoms: this gift for the tutorial and the normal offers, which start
    // hidden. They are separate containers so that one can replace the other in the column.
    const Widget gift = Column(body, "tutoBottomContainer");
    popup.tutoBottomContainer = gift;
    Paragraph(gift, "Gift", "Shop/boostersgift", Styles::kBody.Colored(Palette::kHeader));
    const Widget amount = Amount(gift, "Amount", Icons::kBoosters, Styles::kTitle);
    // The gift is both owner and parent, so the button lands in its column below the amount. The
    // amount label is made first for that reason, and the element then writes to it.
    Sell(gift, gift, shop.boosterGift, {460.0f, 156.0f}).txtStaminaConsumableAmount = amount;

    // Three tiles of 268 with two gaps of 18 take up a width of 840.
    const Widget offers = Tiles(body, "normalBottomContainer", 3, {268.0f, 440.0f}, Vec2(18.0f)).Hidden();
    popup.normalBottomContainer = offers;
    // The offers follow the catalogue's order, and a longer list would continue in a new row of
    // three.
    for (const OfferSets& offer : shop.boosters) OfferTile(offers, offer, Palette::kConfirm);
}

void AddConfirmation(const UiLayers& ui) {
    const auto [popup, body, root] = Dialog<PopupConfirmation>(ui.questions, "PopupConfirmation", {});
    ui.gamePopups.popupConfirmation = popup;
    // The dialog is made with an empty title, and the popup gets the label so that it can name
    // what is being bought.
    popup._txtTitle = root.Part("Title");
    const Widget stage = Showcase(body, 480.0f, Palette::kSky);
    // Raised by 62 to make room for the amount: on a stage of 480 the picture's lower edge is at
    // 137, and the label below it ends at 128.
    popup._imgIcon =
        Picture(stage, "_imgIcon").Size(330.0f).At(Anchor::kCenter, {0.0f, 62.0f}).Enters(Entrance::Pop, 0.12f);
    popup._txtAmount =
        Label(stage, "_txtAmount", {}, Styles::kTitle.Sized(84.0f)).AlongBottom(110.0f, {.bottom = 18.0f});
    const Widget confirm = PriceButton(body, "_btnConfirm", {}, Icons::kGems).Size(460.0f, 156.0f);
    popup._btnConfirm = confirm;
    // The price is a part of the button just built, scaled up because it stands there alone.
    popup._txtPrice = confirm.Part("Price").Scale(kLonePriceScale);
}

void AddWaitView(const UiLayers& ui) {
    // An overlay has no dialog frame of its own here, so the dark panel, its width and its padding
    // are set by hand.
    const auto [popup, body, root] = Overlay<IAPWaitView>(ui.popups, "IAPWaitView");
    ui.gamePopups.PopupIAPWaitView = popup;
    const Widget column = Column(body, "Window", 36.0f).Look(Looks::DarkPanel()).Width(780.0f).Pad(60.0f);
    Icon(column, "icons/ball", 180.0f).Idles(Idle::Spin);
    Label(column, "Text", "Shop/waiting", Styles::kHeading);
}

// Builds on an object it is given and returns the component, which holds handles to the object's
// rectangle and image. The gold sprite is a starting picture.
ImageAnimationItem& BuildFlyingIcon(Object& root) {
    auto& item = root.Add<ImageAnimationItem>();
    item.Tr = UiRect::Of(root);
    item.Img = root.Add<Image>(Sprite::Named(Icons::kGold), PictureFit::Contain);
    return item;
}

// The same pattern for text: the label is a child, while Tr is the rectangle of the root, so
// moving Tr carries the label along.
TextAnimatedItem& BuildRisingText(Object& root) {
    auto& item = root.Add<TextAnimatedItem>();
    item.Tr = UiRect::Of(root);
    item.Text = Label(root, "Text", {}, Styles::kTitle);
    return item;
}

}  // namespace

void AddShopPopups(const UiLayers& ui) {
    const Catalogue& catalogue = Catalogue::Get();
    AddPackPopups(ui, catalogue);
    AddBoosterPopup(ui, catalogue.shop);
    AddConfirmation(ui);
    AddWaitView(ui);
}

void AddRewardAnimator(const UiLayers& ui) {
    const Widget layer = Layer(ui.notices, "RewardAnimator");
    auto& references = layer.Add<OldGenericRewardAnimator>().references;
    // A name and a function are stored here. Nothing is built until the animator calls for an
    // item.
    references.BaseItem = {"FlyingIcon", BuildFlyingIcon};
    references.BaseText = {"RisingText", BuildRisingText};
    // The layer that holds the animator is also the default parent for what it makes.
    references.DefaultLayer = layer;
}

}  // namespace Widgets
