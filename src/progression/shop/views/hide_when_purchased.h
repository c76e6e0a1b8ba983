#pragma once

#include "progression/shop/purchase_config.h"
#include "progression/shop/shop_events.h"

// Hides its object as soon as one of these offers is bought.
class HideWhenPurchased : public Component {
public:
    std::vector<std::shared_ptr<PurchaseConfig>> Configs;

    void Refresh() {
        if (std::ranges::any_of(Configs, &PurchaseConfig::AlreadyBought)) Self().SetActive(false);
    }

private:
    void OnEnable() override {
        ShopEvents::OnDealBought.Subscribe(this, &HideWhenPurchased::Refresh);
        Refresh();
    }
    void OnDisable() override { ShopEvents::OnDealBought.UnsubscribeAll(this); }
};
