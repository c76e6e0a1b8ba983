/*
 * Opens popups in two ways: DisplayPopup replaces the current one, while the info, question,
 * confirmation and additional popups are displayed directly and leave currentDisplayedPopup
 * untouched. Chest and shop events, hooked up in OnCreate, lead to the loot popup and the purchase
 * wait view. Banners follow a path of their own, with one stored callback that runs when the
 * banner hides.
 */
#include "menus/popups/popup_manager.h"

#include <limits>

#include "kit/ui/quick_banner_message.h"
#include "menus/popups/popup_info.h"
#include "menus/popups/popup_yes_no.h"
#include "progression/chests/chest_events.h"
#include "progression/chests/views/popup_lootbox.h"
#include "progression/shop/packs/popup_shop.h"
#include "progression/shop/shop_events.h"
#include "progression/shop/views/iap_wait_view.h"
#include "progression/shop/views/popup_confirmation.h"

namespace VARNOKGameKit {

void PopupManager::DisplayPopup(Handle<Popup> popup) {
    if (currentDisplayedPopup) currentDisplayedPopup->HidePopup();
    currentDisplayedPopup = popup;
    popup->DisplayPopup();
}

void PopupManager::DisplayPackPopup(const std::string& configID, int availabilityDays) {
    const auto found = gamePopups.shopPopups.find(configID);
    if (found == gamePopups.shopPopups.end()) return Log::Error("The offer {} has no popup", configID);
    // The days are set before the popup is displayed, so it can use them as it opens.
    found->second->AvailabilityDays = availabilityDays;
    DisplayPopup(found->second);
}

void PopupManager::HideCurrentPopup() {
    // The field is emptied before the popup hides, so code that runs during the hiding already
    // finds no current popup.
    if (const auto popup = std::exchange(currentDisplayedPopup, nullptr)) popup->HidePopup();
}

bool PopupManager::IsCurrentPopupDisplayed() const {
    // A popup that closes by itself stays in the field, so the handle alone does not prove that it
    // is on screen.
    return currentDisplayedPopup && currentDisplayedPopup->IsDisplayed();
}

void PopupManager::DisplayAdditionalPopup(Handle<Popup> popup) {
    // The largest index asks for the last place among the siblings, so that the popup lies over
    // the others.
    popup->Self().SetSiblingIndex(std::numeric_limits<size_t>::max());
    popup->DisplayPopup();
}

void PopupManager::DisplayInfo(const std::string& message) {
    gamePopups.popupInfo->Display(message, InformationType::Normal);
}

void PopupManager::DisplayYesNo(const std::string& title, const std::string& message, const std::string& argument,
                                Callback onYesCallback, Callback onNoCallback) {
    gamePopups.popupYesNo->Init(title, message, argument, std::move(onYesCallback), std::move(onNoCallback));
    gamePopups.popupYesNo->DisplayPopup();
}

void PopupManager::DisplayPopupConfirmation(const PurchaseConfig& config, int amount, int price,
                                            Callback confirmationCallback) {
    gamePopups.popupConfirmation->Init(config, amount, price, std::move(confirmationCallback));
    gamePopups.popupConfirmation->DisplayPopup();
}

void PopupManager::DisplayBannerMessage(const std::string& message, float delay, Callback callback) {
    if (delay > 0.0f) {
        // The lambda holds copies, as the caller's strings may be gone by then. A delay of 2 waits
        // two seconds and calls this method again with 0, which displays at once.
        StartRoutine(WaitToExecute(delay, [=, this] { DisplayBannerMessage(message, 0.0f, callback); }));
        return;
    }
    // One callback is held at a time, and a later message replaces it, even with an empty one.
    afterBanner = std::move(callback);
    gamePopups.quickBannerMessage->Display(message);
}

void PopupManager::HideBannerMessage() { gamePopups.quickBannerMessage->Hide(); }

Routine PopupManager::WaitToExecute(float delay, Callback function) {
    return CallAfter(Seconds(delay), std::move(function));
}

void PopupManager::OnCreate() {
    Singleton::OnCreate();
    using Loots = std::vector<ChestLoot>;
    ChestEvents::OnChestOpened.Subscribe(
        this, [this](const Loots& loots, const Callback&) { DisplayLoot(loots).Init(loots.at(0)); });
    ChestEvents::OnDealBought.Subscribe(
        this, [this](const Loots& loots, const Callback&) { DisplayLoot(loots).InitAutoOpenLootbox(loots.at(0)); });
    ShopEvents::IAPStart.Subscribe(this, [this] { DisplayPopup(gamePopups.PopupIAPWaitView); });
    // The wait view is hidden directly and not through HideCurrentPopup, so a popup that has
    // become current in the meantime stays open.
    ShopEvents::IAPDone.Subscribe(this, [this] { gamePopups.PopupIAPWaitView->HidePopup(); });
    if (!gamePopups.quickBannerMessage) return;
    gamePopups.quickBannerMessage->OnBannerHide.Subscribe(this, &PopupManager::QuickBannerMessage_OnBannerHide);
}

// The list must hold at least one chest: at(0) throws on an empty one. The callers fill the
// returned popup after it has been displayed.
PopupLootbox& PopupManager::DisplayLoot(const std::vector<ChestLoot>& chestLoots) {
    DisplayPopup(gamePopups.popupLootbox);
    Log::Info("Chest loots count : (should be 1) : {}", chestLoots.size());
    for (const ChestLoot::Loot& loot : chestLoots.at(0).Loots)
        Log::Info("Loot: {} - {}", loot.Config->Name, loot.Amount);
    return *gamePopups.popupLootbox;
}

void PopupManager::QuickBannerMessage_OnBannerHide() {
    // The callback is taken out before it runs, so it runs once and may itself show a banner with
    // a new callback.
    if (const Callback callback = std::exchange(afterBanner, {})) callback();
}

}  // namespace VARNOKGameKit
