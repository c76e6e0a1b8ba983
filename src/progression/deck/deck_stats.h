#pragma once

#include <array>
#include <vector>

#include "progression/cards/card_config.h"

class DeckCardInstance;

// For each of a team's two characters, the sum of the stats that its cards give. These are running totals: a card
// must be removed at the level that it was added with.
class DeckStats {
public:
    DeckStats() = default;
    DeckStats(int power, int speed, int stamina, int blocking, int service);

    // A fresh sum of what the player's characters wear.
    static DeckStats Init();

    void AddCard(const DeckCardInstance& card, int slot);
    void RemoveCard(const DeckCardInstance& card, int slot);
    void AddCard(const DeckCardGenericConfig& card, int level, int slot);
    void RemoveCard(const DeckCardGenericConfig& card, int slot, int level);
    // For a worn card that has just gone up one level.
    void UpdateCard(const DeckCardInstance& card, int slot);

    int GetStatValue(StatType stat, int slot) const;
    // The five totals in StatType order.
    std::vector<int> GetPlayerStats(int slot) const;

    bool operator==(const DeckStats&) const = default;

private:
    int& Total(StatType stat, int slot);

    std::array<std::array<int, kCharacterSlots>, kStatCount> statsDictionary{};
};
