#pragma once

#include <array>
#include <vector>

#include "progression/cards/card_config.h"
#include "progression/chests/chest_config.h"

class DeckManager;

// The drawing of one chest's cards. The copies are shared among the three tiers Common, Rare and Epic, then spread
// over a few cards of each; a character has a roll of its own.
class CardDraw {
public:
    CardDraw(const ChestConfig& chest, const DeckManager& deck, float promotionChance)
        : chest_(chest), deck_(deck), promotionChance_(promotionChance) {}

    // The lines, by rising rarity. Characters go by the league reached, whatever the season.
    std::vector<ChestLoot::Loot> Draw(int season, int lastLeague) &&;

private:
    struct Tier {
        CardList pool;
        int copies = 0;
        std::vector<ChestLoot::Loot> lines;
    };

    Tier& TierOf(Rarity rarity) { return tiers_.at(static_cast<size_t>(rarity)); }
    bool MayBePicked(const DeckCardGenericConfig& card, float chanceIfLocked) const;

    void FillPools(int season);
    void ShareCopies(int copies);
    void Promote(Tier& from, Tier& to) const;
    static void PassDownIfEmpty(Tier& from, Tier& to);
    void PickCards(Tier& tier, int allCopies, int& budget) const;
    void SpreadCopies(Rarity rarity);
    void RollCharacter(int lastLeague);

    const ChestConfig& chest_;
    const DeckManager& deck_;
    float promotionChance_;
    std::array<Tier, kRarityCount> tiers_;
};
