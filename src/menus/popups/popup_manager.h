#pragma once

#include <functional>
#include <string>

#include "kit/singleton.h"
#include "menus/popups/game_popups.h"
#include "progression/chests/chest_loot.h"

class PurchaseConfig;

namespace VARNOKGameKit {

class Popup;

// Opens the game's popups. One at most is current, with no stack and no queue; the others lie over it.
class PopupManager : public Singleton<PopupManager> {
public:
    using Callback = std::function<void()>;

    GamePopups gamePopups;

    const GamePopups& Popups() const { return gamePopups; }

    // Hides the current popup, even when it is the same one, and makes this one current.
    void DisplayPopup(Handle<Popup> popup);
    // An ID with no popup shows nothing.
    void DisplayPackPopup(const std::string& configID, int availabilityDays);
    void HideCurrentPopup();
    bool IsCurrentPopupDisplayed() const;

    // These leave the current popup as it is.
    void DisplayAdditionalPopup(Handle<Popup> popup);
    // Shown as it is given.
    void DisplayInfo(const std::string& message);
    // The title and message are terms; the argument takes the place of the message's {0}.
    void DisplayYesNo(const std::string& title, const std::string& message, const std::string& argument,
                      Callback onYesCallback, Callback onNoCallback = {});
    void DisplayPopupConfirmation(const PurchaseConfig& config, int amount, int price, Callback confirmationCallback);
    // The delay is in game seconds. The callback runs when this message's banner next hides.
    void DisplayBannerMessage(const std::string& message, float delay = 0.0f, Callback callback = {});
    void HideBannerMessage();

    // In game seconds.
    static Routine WaitToExecute(float delay, Callback function);

protected:
    void OnCreate() override;

private:
    PopupLootbox& DisplayLoot(const std::vector<ChestLoot>& chestLoots);
    void QuickBannerMessage_OnBannerHide();

    Handle<Popup> currentDisplayedPopup;
    Callback afterBanner;
};

}  // namespace VARNOKGameKit
