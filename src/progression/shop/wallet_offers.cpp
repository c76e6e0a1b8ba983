/*
 * Settles free, gold and gem offers within DoPurchase, and sends a player who is short to the
 * section that sells the currency. DoPurchase asks IsOnSale but not CanPurchase, so the caller has
 * to check the balance first, as PurchaseElement::OnClick does. The step callback and the
 * placement are ignored.
 */
#include "progression/shop/wallet_offers.h"

#include "engine/text/localization.h"
#include "menus/popups/popup_manager.h"
#include "menus/tabs/ui_tabs_manager.h"
#include "progression/shop/shop_events.h"
#include "progression/shop/talvex_iap_manager.h"

void FreePurchaseConfig::DoPurchase(Callback callback, Callback, const std::string&) {
    // When the offer is not on sale the callback is simply not run, so a caller must not wait for
    // it.
    if (IsOnSale()) callback();
}

std::string FreePurchaseConfig::GetPrice() const { return Localization::Translate("free"); }

void PricedPurchaseConfig::DoPurchase(Callback callback, Callback, const std::string&) {
    if (!IsOnSale()) return;
    // The price is taken before the callback, which is where the buyer's rewards are given.
    Spend();
    callback();
}

std::string PricedPurchaseConfig::GetOldPrice() const {
    // At 100 percent the share left would be 0 and the division below would have no usable result.
    if (PercentOff == 100) return GetPrice();
    const float shareLeft = 1.0f - static_cast<float>(PercentOff) / 100.0f;
    // Works back from the discounted price: 300 at 25 percent off leaves a share of 0.75, so 400
    // is shown. A fraction is cut off.
    return std::to_string(static_cast<int64_t>(static_cast<float>(Price) / shareLeft));
}

bool MoneyPurchaseConfig::CanPurchase() const { return TalvexIAPManager::GetMoney() >= Price; }

Sprite MoneyPurchaseConfig::GetPriceIcon() const { return TalvexIAPManager::CoinIcon(); }

void MoneyPurchaseConfig::Spend() const { TalvexIAPManager::SpendMoney(Price, *this); }

void MoneyPurchaseConfig::BackToCorrectShop() const {
    ShopEvents::OnShopView.Raise(true);
    ShopEvents::OnScrollShopCategory.Raise(ShopCategory::Money, /*animated=*/true);
}

bool GemPurchaseConfig::CanPurchase() const { return TalvexIAPManager::GetGems() >= Price; }

Sprite GemPurchaseConfig::GetPriceIcon() const { return TalvexIAPManager::GemIcon(); }

void GemPurchaseConfig::Spend() const { TalvexIAPManager::SpendGems(Price, *this); }

void GemPurchaseConfig::BackToCorrectShop() const {
    // Closed before the shop opens, so that the popup the tap came from does not stay over it.
    PopupManager::Instance()->HideCurrentPopup();
    ShopEvents::OnShopView.Raise(true);
    UITabsManager::Instance()->ForceOpenShop();
    ShopEvents::OnScrollShopCategory.Raise(ShopCategory::Gems, /*animated=*/true);
}

// Unlike the base class, this raises no OnShopView and jumps to the gems instead of gliding.
void StaminaConsumablePurchaseConfig::BackToCorrectShop() const {
    PopupManager::Instance()->HideCurrentPopup();
    UITabsManager::Instance()->ForceOpenShop();
    ShopEvents::OnScrollShopCategory.Raise(ShopCategory::Gems, /*animated=*/false);
}
