/*
 * Declares offers whose purchase completes inside the DoPurchase call, with no store or video to
 * wait for. PricedPurchaseConfig fixes the order of a paid purchase, and its subclasses say which
 * wallet is compared and charged.
 */
#pragma once

#include "progression/shop/purchase_config.h"

// The offers that are settled on the spot.

class FreePurchaseConfig final : public PurchaseConfig {
public:
    void DoPurchase(Callback callback, Callback onStep, const std::string& placement) override;
    std::string GetPrice() const override;
};

// Paid out of the wallet.
class PricedPurchaseConfig : public PurchaseConfig {
public:
    // What is charged, in the currency of the subclass. Any discount is already in it, as
    // GetOldPrice derives the higher price from this one.
    int Price = 0;

    void DoPurchase(Callback callback, Callback onStep, const std::string& placement) override;
    std::string GetPrice() const override { return std::to_string(Price); }
    std::string GetOldPrice() const override;

private:
    // Runs after the sale check and before the callback, so it has to take the whole Price by the
    // time it returns.
    virtual void Spend() const = 0;
};

class MoneyPurchaseConfig final : public PricedPurchaseConfig {
public:
    bool CanPurchase() const override;
    Sprite GetPriceIcon() const override;
    void BackToCorrectShop() const override;

private:
    void Spend() const override;
};

// PurchaseElement recognises this type by a cast and copies Price and PackAmount for its
// confirmation, so derived offers get that as well.
class GemPurchaseConfig : public PricedPurchaseConfig {
public:
    bool CanPurchase() const override;
    Sprite GetPriceIcon() const override;
    void BackToCorrectShop() const override;
    // How much the confirmation says that the gems buy.
    virtual int PackAmount() const { return MoneyCount; }

private:
    void Spend() const override;
};

namespace Volley {

class StaminaConsumablePurchaseConfig final : public GemPurchaseConfig {
public:
    void BackToCorrectShop() const override;
    int PackAmount() const override { return StaminaConsumableAmount; }
};

}  // namespace Volley
