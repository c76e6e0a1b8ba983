/*
 * Keeps the amounts a player ought to hold, starting from an opening balance and moved only by
 * what the game announces. CurrentHoldings reads the real amounts under the same keys, so the two
 * maps can be compared directly. Gold and gems are booked from analytics lines, card copies from
 * opened chests and upgrades. A ledger hears only events raised after its construction, so the
 * opening balance must be taken at that moment.
 */
#include "playtest/career/ledger.h"

#include "engine/core/data_node.h"
#include "playtest/profile_access.h"
#include "progression/chests/chest_events.h"
#include "progression/deck/deck_events.h"
#include "progression/deck/deck_manager.h"
#include "services/publisher/analytics.h"

namespace playtest {

Holdings CurrentHoldings() {
    Holdings holdings{{"gold", Profile().currentGolds}, {"gem", Profile().currentGems}};
    for (const CardClass cardClass : kCardClasses) {
        for (const DeckCardInstance& card : DeckManager::Instance()->GetAllInstancesOfType(cardClass)) {
            holdings[card.Config->ID] = card.Save->Amount();
        }
    }
    return holdings;
}

Ledger::Ledger(Holdings opening) : expected_(std::move(opening)) {
    services::Analytics::OnSent().Subscribe(this, &Ledger::BookTransaction);
    DeckEvents::OnCardUpgraded.Subscribe(this, &Ledger::BookUpgrade);
    ChestEvents::OnChestOpened.Subscribe(this,
                                         [this](const std::vector<ChestLoot>& chests, const std::function<void()>&) {
                                             for (const ChestLoot& chest : chests) {
                                                 for (const ChestLoot::Loot& line : chest.Loots) {
                                                     // Loot that is no card is passed over here, as gold
                                                     // and gems are booked by BookTransaction.
                                                     if (DeckManager::Instance()->GetCardConfig(line.Config->ID))
                                                         expected_[line.Config->ID] += line.Amount;
                                                 }
                                             }
                                         });
}

void Ledger::BookRestart() {
    for (auto& [name, amount] : expected_) {
        const DeckCardGenericConfig* card = DeckManager::Instance()->GetCardConfig(name);
        // Lifts 0 to 1 and leaves 3 at 3. Names that the ledger does not hold yet are not added.
        if (card && card->IsDefault) amount = std::max(amount, 1);
    }
}

void Ledger::BookTransaction(const std::string& analyticsLine) {
    const DataNode event = DataNode::Parse(analyticsLine, "analytics");
    const auto item = event.Get<std::string>("item", "");
    // Leaves before the amount is read, since other events need not carry these fields.
    if (item != "gold" && item != "gem") return;
    const int amount = RoundToInt(event["nbUnits"].As<float>());
    expected_[item] += event["transactionType"].As<std::string>() == "In" ? amount : -amount;
}

void Ledger::BookUpgrade(const DeckCardGenericConfig& card) {
    // The event comes after the level has risen, so the price paid is that of the level below: a
    // card now at 4 paid the price for 3.
    const int formerLevel = DeckManager::Instance()->GetCardInstance(card.ID)->GetPowerLevel() - 1;
    expected_[card.ID] -= card.cardUpgradePriceInCards.GetUpgradePrice(formerLevel);
}

}  // namespace playtest
