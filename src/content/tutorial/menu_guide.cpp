/*
 * Builds the overlay that points at things in the menus and gives UITutorialManager its four
 * sequences. A step holds a function that finds its target, the key of its text and, where a
 * screen or popup has to come in first, a delay. Card and chest targets are looked up when the
 * function is called, not when the guide is built, so they follow the player's deck and chests; an
 * empty result means that there is nothing to point at.
 */
#include "content/tutorial/menu_guide.h"

#include "content/ui/screens/hud_screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/localized_label.h"
#include "kit/text/convert_bracket_into_color_tag.h"
#include "menus/collection/popup_gear_stats.h"
#include "menus/collection/screen_collection.h"
#include "menus/navigation/ui_manager.h"
#include "menus/start/screen_start.h"
#include "menus/tabs/ui_tabs_manager.h"
#include "menus/tutorial/ui_tutorial_manager.h"
#include "progression/chests/chest_config.h"
#include "progression/chests/views/chest_timer_slot.h"
#include "progression/consumables/views/popup_consumables.h"
#include "progression/deck/deck_manager.h"

using namespace Widgets;

namespace {

constexpr float kScreenChange = 0.5f;  // seconds until a screen or popup has come in

// Wraps a fixed widget as a finder, so that it fits in a step beside those that search.
auto Always(Handle<Object> target) {
    return [target] { return target; };
}

// What a sequence is about: the first card for which it holds.
using CardWanted = bool (*)(const DeckCardInstance&);

bool CanBeEquipped(const DeckCardInstance& card) { return !card.IsSelected(); }
// A card that is already selected doesn't count, even if it could be upgraded.
bool CanBeUpgraded(const DeckCardInstance& card) { return card.CanUpgrade() && CanBeEquipped(card); }

std::optional<DeckCardInstance> FindCard(CardWanted wanted) {
    const std::vector<DeckCardInstance> cards = DeckManager::Instance()->GetAllCollectedCards();
    const auto found = std::ranges::find_if(cards, wanted);
    // The card is copied out before the local list, which the iterator points into, goes away.
    return found == cards.end() ? std::nullopt : std::optional(*found);
}

Screen_Collection& Collection() { return *UIManager::Instance()->GameScreens().screenCollection; }

Handle<Object> SlotFor(const DeckCardInstance& card) {
    // The card's class is the index into the first character's slots, so the slots must be in the
    // order of the classes; at() throws on a class without a slot.
    return Collection().characters.front().cards.at(static_cast<size_t>(card.Config->Class()))->Self();
}

Handle<Object> ListedWidgetOf(const DeckCardInstance& card) {
    for (const Handle<UICard>& widget : Collection().cardParent->GetAllInChildren<UICard>()) {
        // Cards match by their config. Widgets that aren't live or have no card yet are passed
        // over, so a list that is still empty gives no target.
        if (widget->IsLive() && widget->Instance() && widget->Instance()->Config == card.Config) return widget->Self();
    }
    return {};
}

// From the start screen to a button of the card's popup.
UITutorial WayToCard(CardWanted wanted, Handle<UIButton> button, const std::string& terms) {
    // Turns a finder that needs a card into one that takes nothing. The card is searched for
    // afresh on each call, so the steps agree on it as long as the deck stays the same.
    const auto withCard = [wanted](auto find) {
        return [wanted, find] {
            const std::optional<DeckCardInstance> card = FindCard(wanted);
            return card ? Handle<Object>(find(*card)) : nullptr;
        };
    };
    // Ignores the card, yet goes through withCard like the others, so that even the first step has
    // no target when no card qualifies.
    const auto lineupTab = [](const DeckCardInstance&) -> Object& {
        return UITabsManager::Instance()->tabLineup->Self();
    };
    // The terms are a prefix: "Guide/equip" leads to "Guide/equipTab", "Guide/equipSlot",
    // "Guide/equipCard" and "Guide/equipButton". The last step points at a fixed button and
    // doesn't look for the card again.
    return {{{withCard(lineupTab), terms + "Tab"},
             {withCard(SlotFor), terms + "Slot", kScreenChange},
             {withCard(ListedWidgetOf), terms + "Card", kScreenChange},
             {Always(button->Self()), terms + "Button", kScreenChange}}};
}

Handle<Object> SlotOfTheFirstChest() {
    for (const auto& slot :
         UIManager::Instance()->GameScreens().screenStart->Self().GetAllInChildren<ChestTimerSlot>()) {
        // Chests that need time are skipped, as are empty slots.
        if (slot->Chest() && slot->Chest()->OpensInstantly) return slot->uiButtonBis->Self();
    }
    return {};
}

void AddBubble(UITutorialManager& guide, Widget parent) {
    const Widget bubble = Box(parent, "Bubble").Size(880.0f, 240.0f);
    // The bubble is then placed by its bottom edge, where the arrow sits.
    bubble.Area().SetPivot(Anchor::kBottom);
    // A square turned by 45 degrees, so that one corner makes the arrow's point.
    const Widget arrow = Box(bubble, "Arrow").Look(Looks::Plate(Palette::kPanel, 10.0f)).Size(64.0f).Turn(45.0f);
    guide.bubbleArrowRectTransform = arrow.At(Anchor::kBottom, {0.0f, -26.0f});
    Layer(bubble, "Panel").Look(Looks::Panel());
    Icon(bubble, "avatars/coach", 150.0f).At(Anchor::kLeft, {32.0f, 0.0f});
    const Widget text =
        Paragraph(bubble, "bubbleTmp", {}, Styles::kBody.Sized(46.0f).Left()).Fill({210.0f, 24.0f, 32.0f, 20.0f});
    // The text starts out empty; the manager gets the label through which it can be set.
    guide.localize = LocalizedLabel::Of(text.Get<TextLabel>());
    text.Add<ConvertBracketIntoColorTag>();
    guide.bubbleRectTransform = bubble;
}

void AddOverlay(UITutorialManager& guide, Widget layer) {
    const Widget container = Layer(layer, "MenuGuide");
    guide.container = container;
    // The dimming and the pointers have a canvas each, with the orders that UITutorialManager
    // defines for them.
    Layer(container, "dimBackground")
        .Look(Looks::Flat(Palette::kInk.WithAlpha(0.65f)))
        .Solid()
        .Add<Canvas>(UITutorialManager::kDimOrder);
    const Widget above = Layer(container, "Pointers");
    above.Add<Canvas>(UITutorialManager::kPointerOrder);
    AddBubble(guide, above);
    const Widget pointer = Box(above, "Pointer").Size(260.0f);
    GestureHand(pointer, "Tap");
    guide.pointerRectTransform = pointer;
}

}  // namespace

void AddMenuGuide(const UiLayers& ui) {
    auto& guide = ui.managers.Add<UITutorialManager>();
    AddOverlay(guide, ui.notices);
    // Dereferenced at once, so the popup must be registered before the guide is added.
    const PopupGearStats& cardPopup = *ui.gamePopups.popupGearStats;
    guide.lootboxTutorial = {{{SlotOfTheFirstChest, "Guide/bag"}}};
    // Leads to the popup's upgrade button for the first unselected card that can be upgraded; the
    // sequence after it ends at the equip button.
    guide.lineupTutorial = WayToCard(CanBeUpgraded, cardPopup.upgradeButton, "Guide/upgrade");
    guide.upgradeTutorial = WayToCard(CanBeEquipped, cardPopup.equipButton, "Guide/equip");
    // Found by name once, while building, so the button must be there already and keep this name.
    const Handle<Object> freeBoosters =
        ui.gamePopups.popupConsumables->tutoBottomContainer->FindDescendant("btnPurchase");
    guide.consumableTutorial = {{{Always(ui.gameScreens.screenStart->btn_Consumables->Self()), "Guide/boosters"},
                                 {Always(freeBoosters), "Guide/freeBoosters", kScreenChange}}};
}
