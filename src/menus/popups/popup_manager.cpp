#include "menus/popups/popup_manager.h"

#include <limits>

#include "kit/ui/quick_banner_message.h"
#include "menus/popups/popup_info.h"
#include "menus/popups/popup_yes_no.h"

namespace VARNOKGameKit {

void PopupManager::DisplayPopup(Handle<Popup> popup) {
    if (currentDisplayedPopup) currentDisplayedPopup->HidePopup();
    currentDisplayedPopup = popup;
    popup->DisplayPopup();
}

void PopupManager::HideCurrentPopup() {
    if (const auto popup = std::exchange(currentDisplayedPopup, nullptr)) popup->HidePopup();
}

void PopupManager::DisplayAdditionalPopup(Handle<Popup> popup) {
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

void PopupManager::DisplayBannerMessage(const std::string& message, float delay, Callback callback) {
    if (delay > 0.0f) {
        StartRoutine(WaitToExecute(delay, [=, this] { DisplayBannerMessage(message, 0.0f, callback); }));
        return;
    }
    afterBanner = std::move(callback);
    gamePopups.quickBannerMessage->Display(message);
}

void PopupManager::HideBannerMessage() { gamePopups.quickBannerMessage->Hide(); }

Routine PopupManager::WaitToExecute(float delay, Callback function) {
    return CallAfter(Seconds(delay), std::move(function));
}

void PopupManager::OnCreate() {
    Singleton::OnCreate();
    if (!gamePopups.quickBannerMessage) return;
    gamePopups.quickBannerMessage->OnBannerHide.Subscribe(this, &PopupManager::QuickBannerMessage_OnBannerHide);
}

void PopupManager::QuickBannerMessage_OnBannerHide() {
    if (const Callback callback = std::exchange(afterBanner, {})) callback();
}

}  // namespace VARNOKGameKit
