/*
 * Prices missing gold in gems, then either makes the exchange on a tap or leads to the gem shop.
 * Init stores the two amounts that the tap later uses, so it has to run before the popup is shown.
 */
#include "progression/shop/views/popup_more_coins.h"

#include "app/app.h"
#include "engine/ui/text_label.h"
#include "kit/save/save_manager.h"
#include "kit/ui/ui_button.h"
#include "menus/collection/screen_collection.h"
#include "menus/navigation/ui_manager.h"
#include "menus/popups/popup_manager.h"
#include "menus/tabs/ui_tabs_manager.h"
#include "progression/shop/shop_events.h"

namespace VARNOKGameKit {

void PopupMoreCoins::Init(int coinAmountMissing, std::function<void()> callback) {
    coinAmount = coinAmountMissing;
    // Rounded up: at 50 gold per gem, 120 missing gold costs 3 gems, where integer division would
    // give 2. The player still receives 120 gold, not 150.
    gemAmount = static_cast<int>(std::ceil(static_cast<float>(coinAmountMissing) / static_cast<float>(goldPerGem)));
    txtCoinAmount->SetText(std::to_string(coinAmount));
    txtGemAmount->SetText(std::to_string(gemAmount));
    _callback = std::move(callback);
}

void PopupMoreCoins::OnCreate() {
    Popup::OnCreate();
    btnGem->OnClick.Subscribe(this, &PopupMoreCoins::GemButton_OnClick);
}

void PopupMoreCoins::GemButton_OnClick() {
    if (!IsDisplayed()) return;
    // The balance is read at the tap, so gems gained since Init count.
    if (SaveManager::currentSave->currentGems < gemAmount) {
        GoToGemShop();
    } else {
        App::Instance()->RemoveGems(gemAmount);
        App::Instance()->AddGolds(coinAmount);
        // The gold is added first, so that the callback can spend it. When gems are short the
        // callback is not run.
        if (const auto callback = std::exchange(_callback, {})) callback();
    }
    HidePopup();
}

void PopupMoreCoins::GoToGemShop() {
    PopupManager::Instance()->HideCurrentPopup();
    const Handle<Screen_Collection> collection = UIManager::Instance()->GameScreens().screenCollection;
    if (App::Instance()->MetaEnabled && collection->IsLive()) collection->SetGearScreen();
    UITabsManager::Instance()->ForceOpenShop();
    // Asked for last, after the shop tab has been opened; false makes it a jump instead of a
    // glide.
    ShopEvents::OnScrollShopCategory.Raise(ShopCategory::Gems, false);
}

}  // namespace VARNOKGameKit
