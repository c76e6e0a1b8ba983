#pragma once

#include <chrono>

#include "progression/shop/purchase_config.h"

// Paid by watching videos, after which it rests for a while.
class RVPurchaseConfig final : public PurchaseConfig {
public:
    // Each is followed by the offer's ID.
    static constexpr const char* RV_AMOUNT_PREF = "QZ_RVPurchase_Amount_";
    static constexpr const char* RV_RESET_DATE = "QZ_RVPur_Rst_";

    int RVCount = 0;
    float HoursDelay = 0.0f;

    // "2d 05h", "3h 05min", "5min 09s", "45s".
    static std::string ToTimerString(std::chrono::milliseconds span, bool ignoreSeconds);

    void DoPurchase(Callback callback, Callback onStep, const std::string& placement) override;
    bool CanPurchase() const override { return TimeLeft().count() <= 0; }
    std::string GetPrice() const override;
    Sprite GetPriceIcon() const override;

    // Reports that its button is shown.
    void RVOpportunityEvent() const;

private:
    std::string VideoPlacement() const { return "RVPurchase" + ID; }
    int Watched() const;
    std::chrono::milliseconds TimeLeft() const;
    void OnVideoWatched();

    Callback _callback;
    Callback _refresh;
};
