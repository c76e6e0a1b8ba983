/*
 * Warns about a missing network and repeats the warning until the network is back. A failed check
 * shows the notice and then waits on two paths: the notice's own event, and a routine that notices
 * when another popup has replaced it. Both lead back to CheckInternet, which ends the cycle once
 * the network is reachable.
 */
#include "app/internet_checker.h"

#include "app/config/remote_config_loader.h"
#include "menus/popups/popup_manager.h"
#include "menus/popups/popup_no_internet.h"
#include "services/device/network.h"

namespace Volley {
namespace {

constexpr float kRecheckSeconds = 0.2f;

// Empty when there is nobody to show it.
Handle<PopupNoInternet> ShowNotice() {
    const Handle<PopupManager> popups = PopupManager::Instance();
    if (!popups) return {};
    popups->DisplayPopup(popups->Popups().popupNoInternet);
    return popups->Popups().popupNoInternet;
}

}  // namespace

void InternetChecker::CheckInternet() {
    if (services::Network::IsReachable()) return;
    if (const auto notice = ShowNotice()) {
        notice->OnCheckConnection.Resubscribe(this, &InternetChecker::PopupNoInternet_OnCheckConnection);
        StartRoutine(RecheckIfReplaced());
    }
}

// An offer that greets the player takes the notice's place before it has been seen.
Routine InternetChecker::RecheckIfReplaced() {
    const Handle<PopupManager> popups = PopupManager::Instance();
    co_await Until([popups] { return !popups->Popups().popupNoInternet->IsDisplayed(); });
    // With no popup on screen the notice was not replaced, so the event path is left to do the
    // next check. Otherwise this waits for the replacement to close.
    if (!popups->IsCurrentPopupDisplayed()) co_return;
    co_await Until([popups] { return !popups->IsCurrentPopupDisplayed(); });
    CheckInternet();
}

void InternetChecker::TryStartGame(const std::function<void()>& onOK) {
    // The network is asked only when the configuration blocks offline matches. An empty action is
    // ignored.
    if (RemoteConfigLoader::GameConfiguration->BlockIfNoConnection && !services::Network::IsReachable()) {
        ShowNotice();
    } else if (onOK) {
        onOK();
    }
}

void InternetChecker::PopupNoInternet_OnCheckConnection() {
    if (const auto popups = PopupManager::Instance())
        popups->Popups().popupNoInternet->OnCheckConnection.UnsubscribeAll(this);
    After(Seconds(kRecheckSeconds), [this] { CheckInternet(); });
}

}  // namespace Volley
