#pragma once

#include "kit/singleton.h"
#include "progression/shop/iap_purchase_config.h"
#include "services/publisher/store.h"

// Where offers turn into currencies, cards, chests and boosters, and who hears from the store.
class TalvexIAPManager : public Singleton<TalvexIAPManager>, public services::PurchaseDelegate {
public:
    // Every real-money offer. A completed purchase is matched against their IDs.
    std::vector<std::shared_ptr<const IAPPurchaseConfig>> PurchaseConfigs;
    Sprite RVIcon;

    static Sprite CoinIcon();
    static Sprite GemIcon();

    void StartPurchase(const IAPPurchaseConfig& config, const std::string& placement);
    void OnInitializeSuccess() override;
    void OnInitializeFailure(const std::string& /*reason*/) override {}
    void OnPurchaseComplete(const services::Product& product, services::PurchaseValidation validation) override;
    void OnPurchaseFailure(services::PurchaseFailure reason, const services::Product& product) override;
    void LogInAppEvent(const std::string& purchaseType) const;

    // For an offer that has been paid for.
    static void GiveRewards(const PurchaseConfig& config);
    // These two report the transaction as the offer's.
    static void SpendGems(int amount, const PurchaseConfig& config);
    static void SpendMoney(int amount, const PurchaseConfig& config);

    static void EarnMoney(int amount);
    static void EarnGems(int amount);
    static void EarnStaminaConsumable(int amount);
    static int GetMoney();
    static int GetGems();
    static int GetCurrentGameplayLevel();
    // The highest league reached.
    static int GetCurrentLevel();

private:
    void OnCreate() override;

    void OnCurrencyChanged();

    std::string _lastPlacement;
};
