#pragma once

#include <string>
#include <vector>

#include "engine/tween/curve.h"
#include "progression/chests/chest_loot.h"

// A kind of chest. Chances are in 0..1.
struct ChestConfig {
    // An amount of gold or gems for each season.
    struct CurrencyProgression {
        float randomness = 0.1f;        // The share by which the amount may stray either way.
        std::vector<int> levelsValues;  // From season 1 up; later seasons take the last.

        int GetStatValue(int level, bool withRandomness) const;
    };

    struct ForcedRarity {
        Volley::Rarity Rarity = Volley::Rarity::Common;
        float percent = 0.0f;  // The share of the copies, 0..1.
    };

    std::string ID;  // Also the localisation term of its name.
    std::string Name;
    Rarity rarity = Rarity::Common;  // Decides how long it takes to unlock.
    bool CanIncreaseRarity = true;
    Curve CardAmountCurve;  // Card copies by season.
    int DifferentItemCount = 1;
    Sprite IconClosed;
    Sprite IconOpened;
    std::vector<ForcedRarity> ForcedRarities;
    std::vector<ChestLoot::Loot> ForcedLoot;
    bool OnlyForcedLoots = false;
    bool CanRVMore = false;  // A rewarded video may open it once more.
    bool OpensInstantly = false;
    float chanceToLootCharacter = 0.1f;
    float newCharacterProbabilityToAddToPool = 0.3f;
    Vec2 minMaxCharacterCardAmount{1.0f, 2.0f};
    float newLootChance = 0.1f;  // For each card not yet owned, that it may be picked.
    CurrencyProgression goldProgression;
    CurrencyProgression gemProgression;

    int GetGoldAtSeason(int season) const { return goldProgression.GetStatValue(season, true); }
    int GetGemsAtSeason(int season) const { return gemProgression.GetStatValue(season, true); }
    int CardCopiesAtSeason(int season) const;
};
