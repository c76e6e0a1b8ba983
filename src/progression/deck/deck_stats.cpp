/*
 * Keeps running stat totals for each character slot, in a table indexed first by stat and then by
 * slot. Init sums the cards that the deck manager reports as selected, and later calls only add or
 * subtract one card's values. The overloads that take an instance pass its config and power level
 * to those that do the arithmetic.
 */
#include "progression/deck/deck_stats.h"

#include "progression/deck/deck_manager.h"

DeckStats::DeckStats(int power, int speed, int stamina, int blocking, int service)
    : statsDictionary{{{power, power}, {speed, speed}, {stamina, stamina}, {blocking, blocking}, {service, service}}} {}

DeckStats DeckStats::Init() {
    DeckStats stats;
    for (int slot = 0; slot < kCharacterSlots; ++slot) {
        for (const CardClass cardClass : kCardClasses) {
            if (const auto card = DeckManager::Instance()->GetSelectedInstanceOfType(cardClass, slot))
                stats.AddCard(*card, slot);
        }
    }
    return stats;
}

void DeckStats::AddCard(const DeckCardInstance& card, int slot) { AddCard(*card.Config, card.GetPowerLevel(), slot); }

void DeckStats::RemoveCard(const DeckCardInstance& card, int slot) {
    RemoveCard(*card.Config, slot, card.GetPowerLevel());
}

void DeckStats::AddCard(const DeckCardGenericConfig& card, int level, int slot) {
    for (const auto& stat : card.StatsInfos()) Total(stat.statConfig.type, slot) += stat.GetStatValue(level);
}

// Slot comes before level here, the reverse of AddCard; both are ints, so a swapped call still
// compiles.
void DeckStats::RemoveCard(const DeckCardGenericConfig& card, int slot, int level) {
    for (const auto& stat : card.StatsInfos()) Total(stat.statConfig.type, slot) -= stat.GetStatValue(level);
}

void DeckStats::UpdateCard(const DeckCardInstance& card, int slot) {
    // The card already reports its new level: for one now at 4, the values of level 3 come off
    // before those of level 4 go on.
    RemoveCard(*card.Config, slot, card.GetPowerLevel() - 1);
    AddCard(card, slot);
}

int DeckStats::GetStatValue(StatType stat, int slot) const {
    return statsDictionary.at(static_cast<size_t>(stat)).at(slot);
}

std::vector<int> DeckStats::GetPlayerStats(int slot) const {
    std::vector<int> stats;
    for (const auto& totals : statsDictionary) stats.push_back(totals.at(slot));
    return stats;
}

int& DeckStats::Total(StatType stat, int slot) { return statsDictionary.at(static_cast<size_t>(stat)).at(slot); }
