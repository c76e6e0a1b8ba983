/*
 * Draws one shop offer and carries a tap through to the reward. Wallet and language events, and a
 * check in each frame for video offers, lead to Refresh, which redraws everything from Config(). A
 * tap goes through OnClick and perhaps a confirmation to Pay, which hands the offer two callbacks.
 * OnPurchaseDone grants the rewards, while OnVideoWatched only plays the effect and redraws.
 */
#include "progression/shop/views/purchase_element.h"

#include "kit/tweeners/ui_animation.h"
#include "kit/ui/view_helpers.h"
#include "menus/popups/popup_manager.h"
#include "progression/cards/views/ui_card.h"
#include "progression/chests/chest_config.h"
#include "progression/shop/rv_purchase_config.h"
#include "progression/shop/shop_events.h"
#include "progression/shop/talvex_iap_manager.h"
#include "progression/shop/wallet_offers.h"

namespace {

constexpr Color kTooDear = Color::Hex(0xFF0000);

// 12500 reads "12 500".
std::string Grouped(int amount) {
    std::string digits = std::to_string(amount);
    // Working from the right keeps the remaining positions valid: 1234567 gets spaces at 4 and
    // then 1, giving "1 234 567". The index has to be signed, since for "50" it starts at -1 and
    // the loop must not run.
    for (auto at = std::ssize(digits) - 3; at > 0; at -= 3) digits.insert(static_cast<size_t>(at), " ");
    return digits;
}

std::string WithBonus(int base, int free) {
    // Empty unless both parts are positive; ShowBonus takes that as its cue to try the money
    // amounts.
    if (base <= 0 || free <= 0) return {};
    return fmt::format("{} <color=#1FFF00>+ {} {}</color>", Grouped(base), Grouped(free),
                       Localization::Translate("free"));
}

}  // namespace

void PurchaseElement::OnCreate() {
    // Saved before the first Refresh, because RefreshPrice overwrites the label's colour with red
    // when the offer cannot be bought.
    _initialColor = Price->color.WithAlpha(1.0f);
    ShopEvents::OnIAPLoaded.Subscribe(this, &PurchaseElement::OnInitializeSuccess);
    Localization::OnLanguageChanged.Subscribe(this, &PurchaseElement::Refresh);
    // Gem offers replace the two values set on the component. PackAmount is virtual, so a booster
    // offer reports boosters here instead of money.
    if (const auto* offer = dynamic_cast<const GemPurchaseConfig*>(&Config())) {
        PackPrice = offer->Price;
        PackAmount = offer->PackAmount();
    }
}

// The wallet and the league may have changed while it was hidden.
void PurchaseElement::OnEnable() {
    ShopEvents::OnGemsUpdated.Subscribe(this, &PurchaseElement::Refresh);
    ShopEvents::OnMoneyUpdated.Subscribe(this, &PurchaseElement::Refresh);
    btnPurchase->OnClick.Subscribe(this, &PurchaseElement::OnClick);
    Refresh();
}

void PurchaseElement::OnDisable() {
    ShopEvents::OnGemsUpdated.UnsubscribeAll(this);
    ShopEvents::OnMoneyUpdated.UnsubscribeAll(this);
    if (btnPurchase) btnPurchase->OnClick.UnsubscribeAll(this);
}

void PurchaseElement::OnFirstFrame() {
    if (VideoOffer() && Config().CanPurchase()) VideoOffer()->RVOpportunityEvent();
}

void PurchaseElement::OnFrame() {
    if (!VideoOffer()) return;
    // Stores the new state and compares it with the old one. A change either way needs a full
    // Refresh, as the button depends on it too; while the offer stays unavailable, only the price
    // is rewritten each frame.
    const bool wasCoolingDown = std::exchange(coolingDown, !Config().CanPurchase());
    if (coolingDown != wasCoolingDown) return Refresh();
    if (coolingDown) RefreshPrice();
}

const RVPurchaseConfig* PurchaseElement::VideoOffer() const { return dynamic_cast<const RVPurchaseConfig*>(&Config()); }

void PurchaseElement::Refresh() {
    const PurchaseConfig& offer = Config();
    SetTerm(Title, offer.ID);
    ShowAmounts(offer);
    ShowBonus(offer);
    ShowPicture(offer);
    ShowDeal(offer);
    SetText(PercentOff, fmt::format("-{}%", offer.PercentOff));
    RefreshPrice();
    ShowCurrency(offer);

    // An offer that may not be repeated disables the button whatever else holds. Otherwise, at a
    // price of 300 with 200 in the wallet, it stays enabled only if the tap can lead to the shop.
    // An empty deal keeps it enabled as well, though OnClick ignores the tap.
    btnPurchase->Enable(offer.CanRepeatPurchase() && (BackToShopWhenNotEnough || offer.CanPurchase() || IsEmptyDeal()));
    // Only daily deals switch to the bought look; other offers just get a disabled button.
    if (DailyDeal != DailyDealType::NONE && !offer.CanRepeatPurchase()) return ShowOfferAlreadyBought();
    IsEmptyDeal() ? ShowOfferNotAvailable() : ShowOfferAvailable();
}

void PurchaseElement::RefreshPrice() {
    const PurchaseConfig& offer = Config();
    Price->SetText(offer.GetPrice());
    Price->color = offer.CanPurchase() ? _initialColor : kTooDear;
    SetText(OldPrice, offer.GetOldPrice());
}

// An object may belong to several states.
void PurchaseElement::ShowState(const std::vector<Handle<Object>>& shown) {
    for (const auto* state : {&PurchasedParent, &NonPurchasedParent, &NoOfferParent}) {
        // Decided by the shown list, not by the list being walked, so a shared object gets the
        // same answer on each visit and a later list cannot switch it off.
        for (const Handle<Object>& part : *state) part->SetActive(std::ranges::count(shown, part) > 0);
    }
}

void PurchaseElement::ShowAmounts(const PurchaseConfig& offer) {
    const int gold = offer.MoneyGiven();
    if (offer.MoneyCountIsLastLeagueReward) Log::Warning("Money count {}", gold);
    // Cleared together before the positive amounts are written. If gems and coins share a label,
    // writing an empty text for 0 gold after 100 gems would wipe the 100.
    for (const auto& label : {GemsCount, CoinsCount, txtStaminaConsumableAmount}) SetText(label, "");
    if (offer.GemsCount > 0) SetText(GemsCount, Grouped(offer.GemsCount));
    if (gold > 0) SetText(CoinsCount, Grouped(gold));
    if (const int boosters = offer.StaminaConsumableAmount; boosters > 0) {
        SetText(txtStaminaConsumableAmount, "+" + Grouped(boosters));
    }
}

void PurchaseElement::ShowBonus(const PurchaseConfig& offer) {
    std::string detail = WithBonus(offer.BaseGemsAmount, offer.FreeGemsAmount);
    if (detail.empty()) detail = WithBonus(offer.BaseMoneyAmount, offer.FreeMoneyAmount);
    SetText(AmountDetails, detail);
    SetShown(AmountDetails, !detail.empty());
}

void PurchaseElement::ShowPicture(const PurchaseConfig& offer) {
    for (const Handle<Image>& picture : Icon) picture->SetSprite(offer.Chest ? offer.Chest->IconClosed : offer.Icon);
    if (!offer.Chest) return SetText(ChestName, "");
    if (offer.ChestAmount > 1) {
        SetTerm(ChestName, "severalchests", {offer.ChestAmount, Localization::Translate(offer.Chest->ID)});
    } else {
        SetTerm(ChestName, offer.Chest->ID);
    }
    SetTerm(ChestContent, "leaguenumber", {TalvexIAPManager::GetCurrentLevel()});
}

void PurchaseElement::ShowDeal(const PurchaseConfig& offer) {
    if (DailyDeal == DailyDealType::GEMS) return SetText(CardAmount, "+" + Grouped(offer.GemsCount));
    if (DailyDeal == DailyDealType::GOLD) return SetText(CardAmount, "+" + Grouped(offer.MoneyCount));
    // A card deal without a card keeps its old texts here; Refresh then switches to the state for
    // no offer.
    if (!offer.CardConfig() || offer.CardAmount <= 0) return;
    SetText(CardAmount, "x" + Grouped(offer.CardAmount));
    if (CardItemView) CardItemView->Refresh(*offer.CardConfig());
}

void PurchaseElement::ShowCurrency(const PurchaseConfig& offer) {
    if (!CurrencyIcon) return;
    CurrencyIcon->SetSprite(offer.GetPriceIcon());
    SetShown(CurrencyIcon, static_cast<bool>(CurrencyIcon->GetSprite()));
}

void PurchaseElement::OnClick() {
    if (IsEmptyDeal()) return;
    const PurchaseConfig& offer = Config();
    // An offer that is out of reach ends here: the tap either leads to where the currency is sold
    // or does nothing.
    if (!offer.CanPurchase()) return BackToShopWhenNotEnough ? offer.BackToCorrectShop() : void();
    if (const auto attention = btnPurchase->Self().Get<UIAnimation>()) attention->SetEnabled(false);
    if (!displayPopupConfirmation) return Pay();
    // The popup may outlive this element, so the callback holds a handle and checks it before
    // paying.
    PopupManager::Instance()->DisplayPopupConfirmation(offer, PackAmount, PackPrice,
                                                       [self = Handle<PurchaseElement>(this)] {
                                                           if (self) self->Pay();
                                                       });
}

void PurchaseElement::Pay() {
    // Wraps a method in a callback that does nothing once the element is gone, since an offer may
    // report back long after the tap.
    const auto later = [self = Handle<PurchaseElement>(this)](void (PurchaseElement::*method)()) {
        return [self, method] {
            if (self) std::invoke(method, *self);
        };
    };
    // Subscribed before DoPurchase, so that a result arriving during that call is not missed.
    if (Config().RegisterOnIAP()) ShopEvents::IAPDone.Resubscribe(this, &PurchaseElement::PlayFX);
    Config().DoPurchase(later(&PurchaseElement::OnPurchaseDone), later(&PurchaseElement::OnVideoWatched), Placement);
}

void PurchaseElement::OnPurchaseDone() {
    PlayFX(true);
    // Marked before the rewards are given, so a Refresh set off by a balance change already sees
    // the offer as bought.
    if (Config().OnlyOnce) Config().SetAlreadyBought(true);
    TalvexIAPManager::GiveRewards(Config());
    Refresh();
}

// Grants nothing: the rewards come through OnPurchaseDone.
void PurchaseElement::OnVideoWatched() {
    PlayFX(true);
    Refresh();
}

void PurchaseElement::PlayFX(bool success) {
    if (success && FX) FX->Play();
    // Dropped on failure too, so each subscription made in Pay serves for one result and a later
    // purchase elsewhere does not play this effect.
    ShopEvents::IAPDone.Unsubscribe(this, &PurchaseElement::PlayFX);
}
