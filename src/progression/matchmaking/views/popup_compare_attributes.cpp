/*
 * Fills the popup with names, trophies and the opponent's avatar, then shows one of two blocks:
 * the team comparison of the meta game, or bars for the upgrade levels. The opponent and the stats
 * come from the match's set-up, while the trophies are passed in as they stood before the match.
 */
#include "progression/matchmaking/views/popup_compare_attributes.h"

#include "app/game_infos.h"
#include "engine/ui/image.h"
#include "engine/ui/text_label.h"
#include "kit/save/save_manager.h"
#include "kit/ui/ui_utils.h"
#include "progression/cards/views/matchmaking_arrow.h"
#include "progression/cards/views/stat_display.h"

namespace VARNOKGameKit {
namespace {

// Upgrade levels count from 0, and are shown from 1.
void ShowLevel(StatDisplay& bar, int level, int otherLevel, int statCap) {
    bar.SetValues(level + 1, statCap);
    // The arrow compares the raw levels; adding 1 to both would not change the outcome.
    bar.SetArrowState(MatchmakingArrow::Compare(level, otherLevel));
}

}  // namespace

void PopupCompareAttributes::Init(const GameInfos& gameInfos, int playerTrophyBeforeMatch,
                                  int opponentTrophyBeforeMatch) {
    txtPlayerName->SetText(SaveManager::currentSave->playerName);
    txtPlayerTrophies->SetText(UIUtils::KiloFormat(playerTrophyBeforeMatch));
    txtOpponentName->SetText(gameInfos.opponentInfos.name);
    txtOpponentTrophies->SetText(UIUtils::KiloFormat(opponentTrophyBeforeMatch));
    opponentAvatarImage->SetSprite(gameInfos.opponentInfos.sprite);

    CompareTeams(gameInfos, Ties::Highlighted);
    // CompareTeams has just switched the meta block on or off, so it must run before this line
    // reads the result.
    upgradeStatsObject->SetActive(!metaGameObject->IsActive());
    if (upgradeStatsObject->IsActive()) CompareUpgrades(gameInfos);
}

void PopupCompareAttributes::CompareUpgrades(const GameInfos& gameInfos) {
    const std::vector<int>& own = gameInfos.playerStats;
    const std::vector<int>& theirs = gameInfos.opponentInfos.opponentStats;
    for (size_t stat = 0; stat < kUpgradeStats; ++stat) {
        // With stamina switched off the opponent has only two.
        const bool inPlay = stat < own.size() && stat < theirs.size();
        playerStatsDisplay[stat]->Self().Parent()->SetActive(inPlay);
        if (!inPlay) continue;
        // The same pair goes in twice with the sides swapped, so each bar's arrow is seen from its
        // own side: levels 4 and 2 reach the player's bar as 4 against 2, and the opponent's as 2
        // against 4.
        ShowLevel(*playerStatsDisplay[stat], own[stat], theirs[stat], gameInfos.statCap);
        ShowLevel(*opponentStatsDisplay[stat], theirs[stat], own[stat], gameInfos.statCap);
    }
}

}  // namespace VARNOKGameKit
