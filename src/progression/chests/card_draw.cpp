/*
 * Draws the cards of one chest by passing `tiers_` through fixed steps. Pools are filled with
 * eligible cards, the copies are divided among the tiers, and then each tier from Epic down to
 * Common picks its cards and spreads its copies over them. The character roll comes last and uses
 * neither the copies nor the budget. Every step adds to what the tiers already hold, so one object
 * serves one draw, which is why Draw is called on a temporary. One `budget` runs through all three
 * picks, so the rarer tiers spend it first.
 */
#include "progression/chests/card_draw.h"

#include "progression/deck/deck_manager.h"

namespace {

constexpr float kLargestPromotedShare = 0.25f;

int CeilToInt(float value) { return static_cast<int>(std::ceil(value)); }

}  // namespace

std::vector<ChestLoot::Loot> CardDraw::Draw(int season, int lastLeague) && {
    const int copies = chest_.CardCopiesAtSeason(season);
    FillPools(season);
    ShareCopies(copies);
    int budget = chest_.DifferentItemCount;
    for (const Rarity rarity : {Rarity::Epic, Rarity::Rare, Rarity::Common}) {
        PickCards(TierOf(rarity), copies, budget);
        SpreadCopies(rarity);
    }
    RollCharacter(lastLeague);

    std::vector<ChestLoot::Loot> lines;
    for (const Tier& tier : tiers_) lines.insert(lines.end(), tier.lines.begin(), tier.lines.end());
    return lines;
}

bool CardDraw::MayBePicked(const DeckCardGenericConfig& card, float chanceIfLocked) const {
    // An unlocked card passes without a roll; each locked card gets its own roll.
    return deck_.IsCardUnlocked(card) || Random::Game().Chance(chanceIfLocked);
}

void CardDraw::FillPools(int season) {
    for (const DeckCardGenericConfig* card : deck_.GlobalConfig->AllConfigs) {
        if (season < card->SeasonRequired() || !card->CanBeLooted()) continue;
        if (MayBePicked(*card, chest_.newLootChance)) TierOf(card->Rarity).pool.push_back(card);
    }
}

void CardDraw::ShareCopies(int copies) {
    Tier& common = TierOf(Rarity::Common);
    Tier& rare = TierOf(Rarity::Rare);
    Tier& epic = TierOf(Rarity::Epic);
    common.copies = copies;
    for (const auto& forced : chest_.ForcedRarities) {
        // Shares are taken of the whole and rounded up: 0.25 of 10 copies forces 3 and leaves 7
        // common. The floor at 0 matters when the forced shares add up to more than the whole.
        const int forcedCopies = CeilToInt(forced.percent * static_cast<float>(copies));
        common.copies = std::max(common.copies - forcedCopies, 0);
        TierOf(forced.Rarity).copies += forcedCopies;
    }
    if (chest_.CanIncreaseRarity) {
        // Common goes first, so a copy that has just become rare can rise again to epic.
        Promote(common, rare);
        Promote(rare, epic);
    }
    // Epic goes first, so its copies can fall through an empty rare pool as well and end up
    // common.
    PassDownIfEmpty(epic, rare);
    PassDownIfEmpty(rare, common);
}

void CardDraw::Promote(Tier& from, Tier& to) const {
    // At most a quarter may rise, rounded down but at least one: 10 copies allow 2, and 3 copies
    // allow 1.
    int allowance = static_cast<int>(std::max(static_cast<float>(from.copies) * kLargestPromotedShare, 1.0f));
    for (int attempt = 0; attempt < from.copies && allowance > 0; ++attempt) {
        if (!Random::Game().Chance(promotionChance_)) continue;
        --from.copies;
        ++to.copies;
        --allowance;
    }
}

void CardDraw::PassDownIfEmpty(Tier& from, Tier& to) {
    if (from.pool.empty()) to.copies += std::exchange(from.copies, 0);
}

// A tier with copies always gets its first card, even when the tiers above have spent the budget.
void CardDraw::PickCards(Tier& tier, int allCopies, int& budget) const {
    if (tier.copies == 0) return;
    // The tier's part of the different cards, rounded up: 2 of 10 copies with 4 different cards
    // gives 0.8, so 1. A tier has copies only if `allCopies` is above 0, so the division holds.
    const int share =
        CeilToInt(static_cast<float>(tier.copies * chest_.DifferentItemCount) / static_cast<float>(allCopies));
    const int wanted = std::min(share, static_cast<int>(tier.pool.size()));
    while (std::ssize(tier.lines) < wanted && (tier.lines.empty() || budget >= 1)) {
        // The line starts at 0 copies; SpreadCopies does the counting.
        tier.lines.push_back({0, UsefulExtensions::TakeRandom(tier.pool)});
        --budget;
    }
}

void CardDraw::SpreadCopies(Rarity rarity) {
    Tier& tier = TierOf(rarity);
    for (int copy = 0; copy < tier.copies; ++copy) {
        const size_t pick = Random::Game().Index(tier.lines.size());
        // A tier with copies but an empty pool has no lines, so no index fits and each of its
        // copies is logged and dropped.
        if (pick < tier.lines.size()) {
            ++tier.lines[pick].Amount;
            Log::Info("Adding rarity : {}", NameOf(rarity));
        } else {
            Log::Error("result[rarity][rand] is null");
            Log::Error("result[rarity].Count : {}", tier.lines.size());
            Log::Error("rand : {}", pick);
            Log::Error("rarity : {}", NameOf(rarity));
        }
    }
    // Chance may leave a picked card without a copy, so a chest can show fewer different cards
    // than were picked.
    std::erase_if(tier.lines, [](const ChestLoot::Loot& line) { return line.Amount == 0; });
}

void CardDraw::RollCharacter(int lastLeague) {
    if (!Random::Game().Chance(chest_.chanceToLootCharacter)) return;
    const Vec2 amounts = chest_.minMaxCharacterCardAmount;
    // Rounding the drawn value gives whole copies: a range of 1 to 2 yields 1 or 2.
    const int amount = RoundToInt(Random::Game().Range(amounts.x, amounts.y));
    CardList candidates;
    for (const DeckCardGenericConfig* card : deck_.GlobalConfig->AllConfigs) {
        if (card->Rarity != Rarity::Character || card->SeasonRequired() > lastLeague) continue;
        if (MayBePicked(*card, chest_.newCharacterProbabilityToAddToPool)) candidates.push_back(card);
    }
    if (!candidates.empty())
        TierOf(Rarity::Character).lines.push_back({amount, UsefulExtensions::GetRandom(candidates)});
}
