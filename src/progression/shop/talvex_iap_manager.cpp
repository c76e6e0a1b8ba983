/*
 * Turns paid offers into rewards and passes the store's answers on to the shop. StartPurchase
 * remembers the placement and hands over to the store, which answers later through the delegate
 * methods. A completed purchase is matched by ID, marked, logged, granted and saved, and then
 * IAPDone tells listeners the outcome. GiveRewards can also be called without the store, and the
 * wallet methods forward to ChestsManager, which this class uses for balances.
 */
#include "progression/shop/talvex_iap_manager.h"

#include "app/analytics/analytics_helper.h"
#include "app/app.h"
#include "engine/text/localization.h"
#include "kit/save/save_manager.h"
#include "menus/popups/popup_manager.h"
#include "progression/chests/chest_events.h"
#include "progression/chests/chests_manager.h"
#include "progression/deck/deck_manager.h"
#include "progression/shop/shop_events.h"

namespace {

constexpr int kSeasonBeyondAllLeagues = 100;

void Report(const PurchaseConfig& offer, TransactionItemType item, int amount, TransactionType direction) {
    AnalyticsHelper::SendItemTransactionEvent(item, amount, 0, direction, offer.Currency, offer.Placement,
                                              TalvexIAPManager::GetCurrentLevel());
}

int CoinsToFly(int gold) {
    if (gold > 1'000'000) return 70;
    if (gold > 100'000) return 50;
    if (gold > 5'000) return 30;
    return gold > 200 ? 20 : gold;
}

// Up to 25 gems fly one icon each, 26 to 100 fly 25, and more than 100 fly 50.
int GemsToFly(int gems) { return gems > 100 ? 50 : std::min(gems, 25); }

void GiveGold(const PurchaseConfig& offer) {
    // Worked out once, so that the grant, the report and the animation agree on the amount.
    const int gold = offer.MoneyGiven();
    TalvexIAPManager::EarnMoney(gold);
    Report(offer, TransactionItemType::gold, gold, TransactionType::In);
    ShopEvents::OnMoneyAnim.Raise(CoinsToFly(gold));
}

void GiveGems(const PurchaseConfig& offer) {
    TalvexIAPManager::EarnGems(offer.GemsCount);
    Report(offer, TransactionItemType::gem, offer.GemsCount, TransactionType::In);
    ShopEvents::OnGemsAnim.Raise(GemsToFly(offer.GemsCount));
}

void GiveBoosters(const PurchaseConfig& offer) {
    TalvexIAPManager::EarnStaminaConsumable(offer.StaminaConsumableAmount);
    Report(offer, TransactionItemType::staminaConsumable, offer.StaminaConsumableAmount, TransactionType::In);
    // OnCurrencyChanged relays gold and gem changes only, so boosters announce theirs here.
    ShopEvents::OnStaminaConsumableUpdated.Raise();
}

void GiveCopies(const PurchaseConfig& offer, const DeckCardGenericConfig& card, int amount) {
    DeckManager& deck = *DeckManager::Instance();
    // Sent before the copies are collected, so it starts from the card's instance as it was
    // without them.
    AnalyticsHelper::SendCardCollectEvent(deck.GetCardInstance(card.ID).value(), amount, offer.Placement,
                                          offer.Currency);
    deck.CollectCards(card.ID, amount);
}

void GiveEveryCard(const PurchaseConfig& offer) {
    for (const DeckCardGenericConfig* card : DeckManager::Instance()->GlobalConfig->AllConfigs) {
        // One copy of each lootable card, whether or not the player already has it.
        if (card->CanBeLooted()) GiveCopies(offer, *card, 1);
    }
}

void GiveChest(const PurchaseConfig& offer) {
    if (offer.ChestAmount > 1) Log::Error("Only 1 chest can be opened at the same time");
    Report(offer, TransactionItemType::chest, offer.ChestAmount, TransactionType::In);
    ChestsManager& chests = *ChestsManager::Instance();
    // A chest that is still on show has given its loot already, and must not turn away one that is paid for.
    chests.ChestIsOpening = false;
    const int season = offer.ChestIgnoreLevel ? kSeasonBeyondAllLeagues : TalvexIAPManager::GetCurrentLevel();
    chests.OpenChest(*offer.Chest, season, offer.Placement).value();
}

void GiveCard(const PurchaseConfig& offer) {
    // The copies are collected before the event goes out; the loot list built below describes the
    // same card and amount to its listeners.
    GiveCopies(offer, *offer.CardConfig(), offer.CardAmount);
    std::vector<ChestLoot> loots(1);
    loots.front().Loots.push_back({offer.CardAmount, offer.CardConfig()});
    ChestEvents::OnDealBought.Raise(loots, {});
}

void EndPurchase(bool success) {
    // Without a popup manager only the message is skipped; IAPDone still goes out, so listeners
    // learn the outcome.
    if (const auto popups = PopupManager::Instance()) {
        popups->DisplayInfo(Localization::Translate(success ? "purchasecompleted" : "purchasecanceled"));
    }
    ShopEvents::IAPDone.Raise(success);
}

}  // namespace

void TalvexIAPManager::OnCreate() {
    Singleton::OnCreate();
    // A duplicate stops here, before it could replace the store's delegate or relay currency
    // changes a second time.
    if (!IsInstance()) return;
    if (!Self().Parent()) Self().KeepAcrossLoads();
    services::Store::SetDelegate(*this);
    if (const auto app = App::Instance()) {
        app->OnGoldValueChanged.Subscribe(this, &TalvexIAPManager::OnCurrencyChanged);
        app->OnGemValueChanged.Subscribe(this, &TalvexIAPManager::OnCurrencyChanged);
    }
}

// Runs for a change in either currency and raises both events, so gold counters also refresh when
// only gems changed.
void TalvexIAPManager::OnCurrencyChanged() {
    ShopEvents::OnMoneyUpdated.Raise();
    ShopEvents::OnGemsUpdated.Raise();
}

void TalvexIAPManager::StartPurchase(const IAPPurchaseConfig& config, const std::string& placement) {
    Log::Info("Buy{} from {}", config.ID, placement);
    // Kept for LogInAppEvent, which runs once the store has answered. It and IAPStart come before
    // the store call, so that even an immediate answer finds them done.
    _lastPlacement = placement;
    ShopEvents::IAPStart.Raise();
    services::Store::Purchase(config.ID);
}

void TalvexIAPManager::OnInitializeSuccess() { ShopEvents::OnIAPLoaded.Raise(); }

void TalvexIAPManager::OnPurchaseComplete(const services::Product& product, services::PurchaseValidation) {
    Log::Info("{} {}", product.id, product.type == services::ProductType::Consumable ? "Consumable" : "NonConsumable");
    const auto found = std::ranges::find(PurchaseConfigs, product.id, &PurchaseConfig::ID);
    // An ID that matches no offer ends as a failure, with nothing granted.
    if (found == PurchaseConfigs.end()) return EndPurchase(false);
    // A one-time offer that is already marked as bought gives nothing again, yet still ends as a
    // success.
    if (const PurchaseConfig& offer = **found; offer.CanRepeatPurchase()) {
        // Marked before the rewards, because GiveRewards raises OnDealBought, on which the shop's
        // league section checks AlreadyBought to hide the pack.
        offer.SetAlreadyBought(true);
        LogInAppEvent(offer.ID);
        GiveRewards(offer);
        // Saved after the rewards, so that the save includes them.
        SaveManager::SaveGame();
    }
    // Cleared only after logging, so that a later completion without StartPurchase is logged as
    // "unknown" and not under this placement.
    _lastPlacement.clear();
    EndPurchase(true);
}

void TalvexIAPManager::OnPurchaseFailure(services::PurchaseFailure, const services::Product&) { EndPurchase(false); }

void TalvexIAPManager::LogInAppEvent(const std::string& purchaseType) const {
    if (purchaseType.empty()) return;
    services::Analytics::CustomEvent("PurchaseDone", {{"source", _lastPlacement.empty() ? "unknown" : _lastPlacement},
                                                      {"level", GetCurrentGameplayLevel()},
                                                      {"type", purchaseType}});
}

// Neither checks nor sets the bought mark, which is the caller's part. One offer may hold several
// kinds of reward, and OnDealBought comes last so that its listeners find them all handed out.
void TalvexIAPManager::GiveRewards(const PurchaseConfig& config) {
    // The flag is enough by itself: with a MoneyCount of 0, MoneyGiven returns the league's
    // reward.
    if (config.MoneyCount > 0 || config.MoneyCountIsLastLeagueReward) GiveGold(config);
    if (config.GemsCount > 0) GiveGems(config);
    if (config.StaminaConsumableAmount > 0) GiveBoosters(config);
    if (config.UnlockAllCards) GiveEveryCard(config);
    if (config.Chest) GiveChest(config);
    // CardConfig puts a daily deal's card before the offer's own, so the check and the grant both
    // use the card of the day.
    if (config.CardConfig() && config.CardAmount > 0) GiveCard(config);
    ShopEvents::OnDealBought.Raise(config.ID);
}

void TalvexIAPManager::SpendGems(int amount, const PurchaseConfig& config) {
    // The offer supplies the report's currency and placement, so it must be the one that the gems
    // pay for.
    Report(config, TransactionItemType::gem, amount, TransactionType::Out);
    ChestsManager::SpendGems(amount);
}

void TalvexIAPManager::SpendMoney(int amount, const PurchaseConfig& config) {
    Report(config, TransactionItemType::gold, amount, TransactionType::Out);
    ChestsManager::SpendMoney(amount);
}

// The icons come from the configuration of ChestsManager, which must therefore exist before they
// are asked for.
Sprite TalvexIAPManager::CoinIcon() { return ChestsManager::Instance()->Config().CoinIcon; }
Sprite TalvexIAPManager::GemIcon() { return ChestsManager::Instance()->Config().GemIcon; }
void TalvexIAPManager::EarnMoney(int amount) { ChestsManager::EarnMoney(amount); }
void TalvexIAPManager::EarnGems(int amount) { ChestsManager::EarnGems(amount); }
void TalvexIAPManager::EarnStaminaConsumable(int amount) { ChestsManager::EarnStaminaConsumable(amount); }
int TalvexIAPManager::GetMoney() { return ChestsManager::GetMoney(); }
int TalvexIAPManager::GetGems() { return ChestsManager::GetGems(); }
int TalvexIAPManager::GetCurrentGameplayLevel() { return ChestsManager::GetCurrentGameplayLevel(); }
// The highest league unlocked, used for transaction reports and chest seasons; the "PurchaseDone"
// event sends the gameplay level instead.
int TalvexIAPManager::GetCurrentLevel() { return ChestsManager::GetLastLeagueUnlocked(); }
