#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "kit/prelude.h"

class LeagueInfo;
class OpponentDeck;

namespace Volley {

struct DifficultySettings;

// Stats are in StatType order: five with the meta game, otherwise three. Empty before the first matchmaking.
struct OpponentInfos {
    std::shared_ptr<const DifficultySettings> difficultySettings;
    std::vector<int> opponentStats;
    std::shared_ptr<const OpponentDeck> opponentDeck;
    Sprite sprite;
    int trophies = 0;
    int elo = 0;
    std::string name = "Player";
};

// One match's set-up, on its way from the menus to the match and back to the end screen. App owns the only one.
struct GameInfos : Tracked {
    Handle<LeagueInfo> currentLeagueSelected;
    int scoreToWin = 4;
    OpponentInfos opponentInfos;
    std::vector<int> playerStats;  // The three upgrade levels that count without the meta game.
    int statCap = 100;
    bool isTutorial = false;
    int playerTrophyBeforeMatch = 0;  // Written for league matches only.
    float statUpgradeMultiplier = 1.1f;
};

}  // namespace Volley
