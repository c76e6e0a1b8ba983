/*
 * Answers for one league by passing its SeasonNumber to the static lookups of LeaguesManager. No
 * result is kept here, so a change in the tables shows at the next call.
 */
#include "progression/leagues/league_info.h"

#include "progression/leagues/leagues_manager.h"

int LeagueInfo::CoinReward() const { return LeaguesManager::GetCoinReward(SeasonNumber); }
int LeagueInfo::Cost() const { return LeaguesManager::GetCost(SeasonNumber); }
int LeagueInfo::TrophyReward() const { return LeaguesManager::GetTrophyReward(SeasonNumber); }
// A reward of 30 with the default share of 0.7 costs 21 trophies.
int LeagueInfo::TrophyLoss() const { return RoundToInt(trophyLossPercent * static_cast<float>(TrophyReward())); }
int LeagueInfo::TrophyLimit() const { return LeaguesManager::GetTrophyLimit(SeasonNumber); }
int LeagueInfo::TrophyCountToUnlockNext() const { return LeaguesManager::GetTrophiesToUnlockNext(SeasonNumber); }
int LeagueInfo::TrophyCountToUnlock() const { return LeaguesManager::GetTrophiesToUnlock(SeasonNumber); }
int LeagueInfo::TrophyCountToParticipate() const {
    return LeaguesManager::GetMinimumTrophiesToParticipate(SeasonNumber);
}
