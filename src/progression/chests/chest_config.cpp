/*
 * Turns a season into amounts: currency from a table with an optional random spread, card copies
 * from a curve cut to a whole number.
 */
#include "progression/chests/chest_config.h"

#include "kit/util/useful_extensions.h"

int ChestConfig::CurrencyProgression::GetStatValue(int level, bool withRandomness) const {
    // Level 1 reads index 0, and lower levels count as 1.
    const int value = UsefulExtensions::GetClamped(levelsValues, std::max(level, 1) - 1);
    if (!withRandomness) return value;
    // A value of 100 with a randomness of 0.1 gives about 90 to 110.
    return RoundToInt(static_cast<float>(value) * Random::Game().Range(1.0f - randomness, 1.0f + randomness));
}

int ChestConfig::CardCopiesAtSeason(int season) const {
    return std::max(static_cast<int>(CardAmountCurve.Evaluate(static_cast<float>(season))), 0);
}
