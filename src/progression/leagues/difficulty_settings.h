#pragma once

#include <string>
#include <vector>

#include "kit/prelude.h"

namespace Volley {

// How the computer team plays in one league. Chances are in 0..1. `decay` counts the balls that its side has
// already received in the rally: the longer a rally, the likelier it is to miss.
struct DifficultySettings {
    std::string name;

    Vec2 _receiveChance{0.5f, 1.0f};  // The floor, and the chance at the first reception.
    bool _canSpike = false;
    Vec2 _passChance{0.5f, 1.5f};  // Likewise for a set.
    float _chanceDecayPerTurn = 0.1f;

    int maxOobShots = 1;  // In a match.
    float oobChance = 0.0f;
    bool catchPlayerOob = true;
    float courtXRange = 0.5f;  // The spread of its aim, in half widths of the court.
    float courtZRange = 0.5f;  // In quarter lengths.
    float cornerAimProbability = 0.0f;

    float _fastSpikeCatchProbability = 0.2f;
    float receiveGoodTimingProbability = 0.33f;
    float passGoodTimingProbability = 0.33f;
    float smashGoodTimingProbability = 0.33f;
    float perfectServiceCatchChance = 0.95f;
    float perfectServiceProbability = 0.33f;
    float goodServiceProbability = 0.33f;
    float randomLongWaitProbability = 0.2f;

    float successfulBlockCatchProbability = 0.0f;
    float successfulBlockCatchTimingProbability = 0.33f;
    float blockAttemptProbability = 0.0f;
    float additionalProbabilityIfBackPlayerExhausted = 0.0f;
    float earlyBlockAttemptProbability = 0.0f;
    int maxBlockAttemptPerMatch = 50;
    float maxOpponentDistanceFromNetToBlock = 5.0f;  // Metres.

    float earlyAttackProbability = 0.0f;
    float earlyAttackProbabilityExhaustedBonus = 0.0f;
    float successfulSpikeBonus = 0.1f;    // Reception chance lost against a spike.
    Vec2 distanceBonusRange{0.0f, 0.0f};  // Reception chance lost at the two ends of distanceRange.
    glm::ivec2 statsRange{0, 0};          // The opponent's levels without the meta game.
    int statCap = 5;
    Vec2 distanceRange{2.0f, 6.0f};  // Metres from the catcher to where the ball lands.

    bool CanSpike() const { return _canSpike; }
    float FastSpikeCatchProbability() const { return _fastSpikeCatchProbability; }

    float GetReceiveChance(int decay, bool isSpike, float distance) const;
    // May exceed 1.
    float GetPassChance(int decay) const { return Decayed(_passChance.y, decay, _passChance.x); }
    float GetBlockReceiveChance(int decay) const { return Decayed(successfulBlockCatchProbability, decay); }
    float GetFastSpikeReceiveChance(int decay) const { return Decayed(_fastSpikeCatchProbability, decay); }
    bool DoSpike() const;

    // `count` levels, two at least, that share one budget at random.
    std::vector<int> GetRandomStats(int count) const;

private:
    float Decayed(float chance, int decay, float floor = 0.0f) const;
};

}  // namespace Volley
