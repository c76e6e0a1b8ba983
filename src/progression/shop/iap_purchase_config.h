#pragma once

#include "progression/shop/purchase_config.h"

// Paid with real money. The purchase manager grants it when the store answers; the callback is never called.
class IAPPurchaseConfig final : public PurchaseConfig {
public:
    void DoPurchase(Callback callback, Callback onStep, const std::string& placement) override;
    std::string GetPrice() const override;
    std::string GetOldPrice() const override;
    bool RegisterOnIAP() const override { return true; }
};
