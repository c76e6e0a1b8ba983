/*
 * Hands a real-money purchase to the purchase manager, if it is on sale, and asks the store for
 * its prices.
 */
#include "progression/shop/iap_purchase_config.h"

#include "progression/shop/talvex_iap_manager.h"
#include "services/publisher/store.h"

void IAPPurchaseConfig::DoPurchase(Callback, Callback, const std::string& placement) {
    if (!IsOnSale()) return;
    Log::Warning("IAPPurchaseConfig.DoPurchase() : {} - {}", ID, placement);
    TalvexIAPManager::Instance()->StartPurchase(*this, placement);
}

std::string IAPPurchaseConfig::GetPrice() const { return services::Store::LocalizedPrice(ID); }

std::string IAPPurchaseConfig::GetOldPrice() const {
    constexpr double kCents = 0.99;
    const auto product = services::Store::FindProduct(ID);
    // A discount of 100 would divide by zero below. Otherwise 4.99 at 50 percent off gives 9.98,
    // cut to 9 and shown as 9.99.
    if (PercentOff == 100 || !product) return GetPrice();
    return services::Store::FormatPrice(std::trunc(product->price / (1.0 - PercentOff / 100.0)) + kCents);
}
