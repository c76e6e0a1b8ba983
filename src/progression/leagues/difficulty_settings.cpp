/*
 * Works out reception and pass chances that fall during a rally, and random levels for an
 * opponent.
 */
#include "progression/leagues/difficulty_settings.h"

namespace Volley {

float DifficultySettings::GetReceiveChance(int decay, bool isSpike, float distance) const {
    float chance = Decayed(_receiveChance.y, decay, _receiveChance.x);
    // The floor limits the decay alone; a spike or distance can go below it, down to zero. With
    // the default fields, a decay of 7 stops at 0.5 and a spike leaves 0.4.
    if (isSpike) chance -= successfulSpikeBonus;
    chance -= Lerp(distanceBonusRange.x, distanceBonusRange.y, InverseLerp(distanceRange.x, distanceRange.y, distance));
    return std::max(chance, 0.0f);
}

bool DifficultySettings::DoSpike() const { return _canSpike && Random::Game().Value() > smashGoodTimingProbability; }

std::vector<int> DifficultySettings::GetRandomStats(int count) const {
    const int lowest = statsRange.x;
    const int highest = statsRange.y - RoundToInt((statsRange.y - lowest) / 2.0);
    // For a range of 2 to 10 and five stats, highest is 6 and the budget is 10 levels above the
    // lowest.
    int budget = RoundToInt((highest - lowest) / 2.0 * count);

    std::vector<int> stats;
    const auto spend = [&](int levels) {
        stats.push_back(lowest + levels);
        budget -= levels;
    };
    spend(Random::Game().Int(lowest, highest + 1) - lowest);
    while (std::ssize(stats) < count - 1) spend(Random::Game().Int(0, std::min(highest, budget) + 1));
    spend(std::max(budget, 0));
    return stats;
}

float DifficultySettings::Decayed(float chance, int decay, float floor) const {
    return std::max(chance - static_cast<float>(decay) * _chanceDecayPerTurn, floor);
}

}  // namespace Volley
