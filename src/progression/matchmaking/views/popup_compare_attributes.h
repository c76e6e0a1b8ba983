#pragma once

#include <array>

#include "kit/ui/popup.h"
#include "progression/matchmaking/views/team_comparison.h"

namespace engine {
class Image;
class TextLabel;
}  // namespace engine

namespace Volley {
class StatDisplay;
}

namespace VARNOKGameKit {

// Compares the player's team with the opponent of the match just played.
class PopupCompareAttributes : public Popup, public TeamComparison {
public:
    // Power, speed and stamina: all there is without the meta game.
    static constexpr size_t kUpgradeStats = 3;

    std::array<Handle<StatDisplay>, kUpgradeStats> playerStatsDisplay;
    std::array<Handle<StatDisplay>, kUpgradeStats> opponentStatsDisplay;
    // Holds the bars above, in place of the meta block.
    Handle<Object> upgradeStatsObject;
    Handle<TextLabel> txtPlayerName;
    Handle<TextLabel> txtPlayerTrophies;
    Handle<TextLabel> txtOpponentName;
    Handle<TextLabel> txtOpponentTrophies;
    Handle<Image> opponentAvatarImage;

    void Init(const GameInfos& gameInfos, int playerTrophyBeforeMatch, int opponentTrophyBeforeMatch);

private:
    void CompareUpgrades(const GameInfos& gameInfos);
};

}  // namespace VARNOKGameKit
