/*
 * Gathers the handles of the popups that PopupManager opens, with the pack offers kept apart in a
 * dictionary because they are looked up by id at run time.
 */
#pragma once

#include <string>

#include "kit/prelude.h"
#include "kit/util/list_backed_dictionary.h"

namespace VARNOKGameKit {

// Declared only, so code that calls one of these popups must include its header.
class IAPWaitView;
class PopupChangePseudo;
class PopupCompareAttributes;
class PopupConfirmation;
class PopupConfirmationTuto;
class PopupConsumables;
class PopupGearStats;
class PopupInfo;
class PopupLootbox;
class PopupMoreCoins;
class PopupNoInternet;
class PopupSettings;
class PopupShop;
class PopupSkipTimer;
class PopupYesNo;
class QuickBannerMessage;

// The pack offers' popups, by offer id.
class ShopPopups : public Volley::ListBackedDictionary<std::string, Handle<PopupShop>> {};

struct GamePopups {
    Handle<QuickBannerMessage> quickBannerMessage;
    Handle<PopupSettings> popupSettings;
    Handle<PopupChangePseudo> popupChangePseudo;
    Handle<PopupNoInternet> popupNoInternet;
    Handle<PopupInfo> popupInfo;
    Handle<PopupYesNo> popupYesNo;
    Handle<PopupCompareAttributes> popupCompareAttributes;
    Handle<PopupLootbox> popupLootbox;
    Handle<IAPWaitView> PopupIAPWaitView;
    Handle<PopupGearStats> popupGearStats;
    Handle<PopupSkipTimer> popupSkipChestTimer;
    Handle<PopupMoreCoins> popupMoreCoins;
    // This has the same type as the pack offers but a field of its own. DisplayPackPopup searches
    // shopPopups alone, so it does not look here.
    Handle<PopupShop> popupStarterPack;
    Handle<PopupConfirmationTuto> popupConfirmationTuto;
    Handle<PopupConsumables> popupConsumables;
    Handle<PopupConfirmation> popupConfirmation;
    ShopPopups shopPopups;
};

}  // namespace VARNOKGameKit
