#pragma once

#include "engine/ui/image.h"
#include "engine/ui/text_label.h"
#include "engine/ui/ui_particles.h"
#include "kit/ui/ui_button.h"
#include "progression/shop/purchase_config.h"

class RVPurchaseConfig;
namespace Volley {
class CardItemView;
}

enum class DailyDealType { NONE, CARD, GOLD, GEMS };

// Shows an offer and sells it. Everything but the offer, the button and the price may be absent.
class PurchaseElement : public Component {
public:
    OfferSets allConfigs;
    std::string Placement = "Shop";
    Handle<UIButton> btnPurchase;
    Handle<TextLabel> Price;
    Handle<TextLabel> Title;
    // These two may be one label.
    Handle<TextLabel> GemsCount;
    Handle<TextLabel> CoinsCount;
    Handle<TextLabel> txtStaminaConsumableAmount;
    Handle<TextLabel> AmountDetails;
    Handle<TextLabel> ChestName;
    Handle<TextLabel> ChestContent;
    std::vector<Handle<Image>> Icon;
    Handle<UiParticles> FX;
    // A player who cannot pay may still tap, and is led to where the currency is sold.
    bool BackToShopWhenNotEnough = false;
    Handle<TextLabel> PercentOff;
    Handle<TextLabel> OldPrice;
    DailyDealType DailyDeal = DailyDealType::NONE;
    Handle<TextLabel> CardAmount;
    Handle<Volley::CardItemView> CardItemView;
    Handle<Image> CurrencyIcon;
    std::vector<Handle<Object>> PurchasedParent;
    std::vector<Handle<Object>> NonPurchasedParent;
    std::vector<Handle<Object>> NoOfferParent;
    bool displayPopupConfirmation = false;
    // What the confirmation says. An offer for gems brings its own.
    int PackPrice = 0;
    int PackAmount = 0;

    PurchaseConfig& Config() const { return LiveOffer(allConfigs); }

    void Refresh();
    void RefreshPrice();
    // Tells it that its offer has changed.
    void SetConfig(const PurchaseConfig& /*config*/) { Refresh(); }
    void ShowOfferAvailable() { ShowState(NonPurchasedParent); }
    void ShowOfferNotAvailable() { ShowState(NoOfferParent); }
    void ShowOfferAlreadyBought() { ShowState(PurchasedParent); }

    void OnClick();
    void OnPurchaseDone();
    void PlayFX(bool success);
    void OnInitializeSuccess() { RefreshPrice(); }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDisable() override;

    const RVPurchaseConfig* VideoOffer() const;
    bool IsEmptyDeal() const { return DailyDeal == DailyDealType::CARD && !Config().CardConfig(); }
    void ShowState(const std::vector<Handle<Object>>& shown);
    void ShowAmounts(const PurchaseConfig& offer);
    void ShowBonus(const PurchaseConfig& offer);
    void ShowPicture(const PurchaseConfig& offer);
    void ShowDeal(const PurchaseConfig& offer);
    void ShowCurrency(const PurchaseConfig& offer);
    void Pay();
    void OnVideoWatched();

    Color _initialColor;
    bool coolingDown = false;
};
