/*
 * Turns purchases, rewards and card changes into events for the publisher's analytics. An item
 * transaction is filled in from its arguments and the running profile, which supplies the level
 * and the balance, so SaveManager::currentSave must be in place before one is sent. The two card
 * events go through one helper that puts the card's own description ahead of the details of the
 * event. Resulting amounts are worked out here rather than read back, which is why the calls
 * belong before the profile or the card changes.
 */
#include "app/analytics/analytics_helper.h"

#include "kit/save/save_manager.h"
#include "progression/deck/deck_card_instance.h"

namespace AnalyticsHelper {
namespace {

// Timer skips and stamina consumables have no case here and are reported as other.
services::ItemType PublisherType(TransactionItemType item) {
    switch (item) {
        case TransactionItemType::gold: return services::ItemType::soft_currency;
        case TransactionItemType::gem: return services::ItemType::hard_currency;
        case TransactionItemType::card:
        case TransactionItemType::chest: return services::ItemType::consumable;
        case TransactionItemType::upgrade: return services::ItemType::persistent;
        default: return services::ItemType::other;
    }
}

// Works out what will be held once the amount is applied. With 250 gold held, an amount of 50
// reports 300; had the wallet been credited first, the same call would report 350. The 64-bit
// amount keeps the sum from overflowing an int.
int64_t Balance(TransactionItemType item, int64_t amount) {
    const GameSaveData& save = *SaveManager::currentSave;
    switch (item) {
        case TransactionItemType::gold: return save.currentGolds + amount;
        case TransactionItemType::gem: return save.currentGems + amount;
        case TransactionItemType::chest: return std::ssize(save.TimerChests) + amount;
        // An upgrade reports a fixed 1 and the kinds without a case report 0, whatever the amount.
        case TransactionItemType::upgrade: return 1;
        default: return 0;
    }
}

void SendCardEvent(std::string_view name, const DeckCardGenericConfig& card, const services::Properties& details) {
    services::Properties properties{
        {"card_name", card.Name}, {"card_type", GetCardType(&card)}, {"card_rarity", std::string(NameOf(card.Rarity))}};
    // The shared card properties come first and the event's own follow in the order given.
    properties.insert(properties.end(), details.begin(), details.end());
    services::Analytics::CustomEvent(name, properties);
}

}  // namespace

void SendItemTransactionEvent(TransactionItemType itemType, int amount, int unitCost, TransactionType transactionType,
                              TransactionCurrency currencyUsed, TransactionPlacement placement, int seasonNumber) {
    services::ItemTransaction transaction;
    transaction.level = std::to_string(SaveManager::currentSave->currentLevel);
    transaction.item = GetItemTransactionInfo(itemType);
    transaction.transactionType = transactionType;
    transaction.unitCost = static_cast<float>(unitCost);
    transaction.nbUnits = static_cast<float>(amount);
    transaction.currencyUsed = NameOf(currencyUsed);
    transaction.balance = static_cast<float>(Balance(itemType, amount));
    transaction.placement = NameOf(placement);
    transaction.eventContextProperties = {{"alt_level", seasonNumber}};
    services::Analytics::Transaction(transaction);
}

services::ItemTransaction::Item GetItemTransactionInfo(TransactionItemType itemUsed) {
    return {NameOf(itemUsed), PublisherType(itemUsed)};
}

const char* GetCardType(const DeckCardGenericConfig* cardConfig) {
    // A null config counts as a workout, which has no case of its own and so takes the default
    // branch.
    switch (cardConfig ? cardConfig->Class() : CardClass::Workout) {
        case CardClass::Character: return "character";
        case CardClass::Hat: return "hat";
        case CardClass::Outfit: return "outfit";
        default: return "workout";
    }
}

void SendCardCollectEvent(const DeckCardInstance& card, int amount, TransactionPlacement placement,
                          TransactionCurrency currency) {
    SendCardEvent("card_collected", *card.Config,
                  {{"nb_received", amount},
                   {"placement", NameOf(placement)},
                   {"purchase_type", NameOf(currency)},
                   {"current_balance", int64_t{amount} + card.Save->Amount()},
                   {"current_card_level", card.GetPowerLevel()}});
}

void SendCardUpgradeEvent(const DeckCardInstance& card) {
    // The level is still the old one here, so the new one is foretold: a card at level 3 with 12
    // copies, 10 of them needed, reports level 4 and 2 copies left.
    SendCardEvent("card_upgraded", *card.Config,
                  {{"new_card_level", card.GetPowerLevel() + 1},
                   {"cards_left_after_upgrade", card.Save->Amount() - card.UpgradeCardsNeeded()}});
}

}  // namespace AnalyticsHelper
