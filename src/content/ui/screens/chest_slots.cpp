/*
 * Builds the row of bag slots on the shelf, the free bag's slot and the dialog about opening a
 * waiting bag. AddFaces gives both kinds of slot an empty and a full layer, with counting and
 * ready faces inside the full one; TimerSlot and FreeSlot then add what differs. ChestTimerSlot
 * holds references to these pieces so that it can switch between them. The number of slots comes
 * from the chest configuration, which must be ready first.
 */
#include "content/ui/screens/chest_views.h"
#include "progression/chests/chests_manager.h"
#include "progression/chests/views/chest_timer_slot.h"
#include "progression/chests/views/popup_skip_timer.h"

namespace Widgets {
namespace {

constexpr float kSlotRadius = 30.0f;
constexpr float kBagSide = 160.0f;
// How far the offer of a video stands above its slot; the rest of it overlaps the slot's top edge.
constexpr float kVideoRise = 76.0f;

Widget Bag(Widget parent, std::string name) {
    return Picture(parent, std::move(name)).Size(kBagSide).At(Anchor::kCenter, {0.0f, 14.0f});
}

// A slot waiting for a bag is pressed into the shelf: a darker rim and a shadow along its upper edge.
Shape EmptyLook() {
    const Color hollow = Palette::Deeper(Palette::kShadedSand, 0.45f);
    // The negative lip is the shadow on the upper edge, which makes the slot look sunk instead of
    // raised.
    return {.radius = kSlotRadius,
            .top = hollow.WithAlpha(0.8f),
            .bottom = Palette::kShadedSand.WithAlpha(0.8f),
            .border = Metrics::kOutline,
            .borderColor = Palette::Deeper(Palette::kShadedSand, 1.0f),
            .lip = -14.0f,
            .lipColor = Palette::Deeper(Palette::kShadedSand, 0.8f)};
}

// What both kinds of slot have. Returns the face of the full slot.
Widget AddFaces(ChestTimerSlot& slot, Widget root, Color color) {
    slot.emptySlot = Layer(root, "emptySlot").Look(EmptyLook());
    Icon(Widget(*slot.emptySlot), "chests/classicbag_closed", 120.0f)
        .Tint(Palette::Deeper(Palette::kShadedSand, 1.0f).WithAlpha(0.45f));

    // This layer is what AddFaces returns, so whatever a caller adds to it shows and hides with
    // the full slot.
    const Widget full = Layer(root, "fullSlot");
    slot.fullSlot = full;
    const Widget face = Tappable(Layer(full, "uiButton").Look(Looks::Raised(color, kSlotRadius)));
    slot.uiButton = face;
    slot._isOpeningObject = Layer(face, "Counting").Look(Looks::Raised(Palette::kConfirm, kSlotRadius));
    slot._icon = Bag(face, "_icon");

    const Widget ready =
        Tappable(Layer(full, "_openNowButton").Look(Looks::Raised(Palette::kAction, kSlotRadius)).Shiny());
    slot._openNowButton = ready;
    // Both fields refer to the one ready button, so a change made through either affects the
    // other.
    slot.uiButtonBis = ready;
    Halo(ready, 230.0f);
    slot._iconOpen = Bag(ready, "_iconOpen").Idles(Idle::Sway);

    // The name and the timer belong to the full layer and not to a face, so they stay whichever
    // face is showing.
    slot._nameText =
        Label(full, "_nameText", {}, Styles::kSmall.Sized(32.0f)).AlongTop(48.0f, {12.0f, 0.0f, 12.0f, 12.0f});
    slot._timerText =
        Label(full, "_timerText", {}, Styles::kSmall.Sized(40.0f)).AlongBottom(56.0f, {12.0f, 24.0f, 12.0f, 0.0f});
    return full;
}

ChestTimerSlot& TimerSlot(Widget row, int index) {
    const Widget root = Box(row, fmt::format("ChestSlot{}", index)).Flex().Wide();
    auto& slot = root.Add<ChestTimerSlot>();
    // Must run before the gem cost is added, because that hangs on the _isOpeningObject created in
    // here.
    const Widget full = AddFaces(slot, root, Palette::kPlain);
    slot._gemCostText = Amount(Widget(*slot._isOpeningObject), "_gemCostText", Icons::kGems, Styles::kSmall)
                            .At(Anchor::kTop, {0.0f, -44.0f});
    slot._unlockNowButton = Icon(full, "icons/clock", 64.0f)
                                .Named("_unlockNowButton")
                                .At(Anchor::kRight, {-4.0f, -34.0f})
                                .Idles(Idle::Pulse);

    // Hangs on the root and not on the full layer, so it can be shown whatever the state of the
    // slot's faces.
    const Widget video = BlankButton(root, "_rvButton", Palette::kOffer)
                             .AlongTop(Metrics::kTouchTarget, {.top = -kVideoRise})
                             .AsRow(6.0f)
                             .Pad({12.0f, 14.0f, 12.0f, 0.0f});
    slot._rvButton = video;
    Icon(video, Icons::kVideo, 54.0f);
    slot._rvButtonText = Label(video, "_rvButtonText", {}, Styles::kSmall).Flex();
    return slot;
}

ChestTimerSlot& FreeSlot(Widget shelf) {
    const Widget root = Box(shelf, "FreeChestSlot").Size(196.0f, 260.0f).At(Anchor::kTopRight, {0.0f, 372.0f});
    auto& slot = root.Add<ChestTimerSlot>();
    // This builder doesn't fill the gem cost, clock or _rvButton fields, so code that handles a
    // slot must consider isFreeChest before using them.
    slot.isFreeChest = true;
    AddFaces(slot, root, Palette::kShallows);
    Widget(*slot._isOpeningObject).Look(Looks::Raised(Palette::Of(Rarity::Character), kSlotRadius));
    LocalizedLabel::Of(*slot._nameText).SetTerm("freebag");

    const Widget video = IconButton(root, "btn_FreeChest", Icons::kVideo, Palette::kOffer)
                             .Size(Metrics::kTouchTarget)
                             .At(Anchor::kTop, {0.0f, 126.0f});
    // The handler component is added to the button's own object, so the two live and go together.
    video.Get<UIButton>().OnClick.Subscribe(&video.Add<FreeChestButton>(), &FreeChestButton::OnFreeChestClicked);
    return slot;
}

}  // namespace

void AddChestSlots(Widget shelf) {
    auto& view = shelf.Add<ChestTimerSlotView>();
    const Widget row = Box(shelf, "Slots").AlongBottom(270.0f).AsRow(12.0f);
    // Slots are stored in index order: with MaxTimerChests at 4, _slots[0] to _slots[3] are
    // ChestSlot0 to ChestSlot3. The count is fixed once the shelf is built.
    for (int i = 0; i < ChestsManager::Instance()->Config().MaxTimerChests; ++i)
        view._slots.push_back(TimerSlot(row, i));
    view.freeChestSlot = FreeSlot(shelf);
}

void AddSkipTimerPopup(const UiLayers& ui) {
    const auto [popup, body, root] = Dialog<PopupSkipTimer>(ui.popups, "PopupSkipTimer", {});
    ui.gamePopups.popupSkipChestTimer = popup;
    popup.TXT_name = root.Part("Title");

    // The rays are 900 across and the stage is 440 high, so it has to clip them.
    const Widget stage = Box(body, "Stage").Look(Looks::Well()).Height(440.0f).Wide().Clip(36.0f);
    Rays(stage, 900.0f, Palette::kAction.WithAlpha(0.45f));
    popup.IMG_icon = Picture(stage, "IMG_icon").Size(380.0f).Idles(Idle::Bob);
    Paragraph(body, "Hint", "onebagatatime", Styles::kNote.Sized(40.0f));

    const Widget answers = Row(body);
    // The button's text, price and icon are handed over separately, so the popup can change one
    // without rebuilding the rest.
    const Widget buy = PriceButton(answers, "btn_buy", "opennow", Icons::kGems, Palette::kPlain).Flex();
    popup.btn_buy = buy;
    popup.TXT_buy = buy.Part("Text");
    popup.TXT_gemCost = buy.Part("Price");
    popup.IMG_gem = buy.Part("Icon");
    popup.btn_open = Button(answers, "btn_open", "startunlock", Palette::kConfirm, "icons/clock").Height(176.0f).Flex();
}

}  // namespace Widgets
