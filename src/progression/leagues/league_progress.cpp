/*
 * Measures a trophy count against a league's objective; leagues below the current one start
 * complete, and those above it start at zero.
 */
#include "progression/leagues/league_progress.h"

LeagueProgress::LeagueProgress(::LeagueInfo& leagueinfo, int trophyCount, int currentSeasonNumber)
    : LeagueInfo(leagueinfo), progress(leagueinfo.SeasonNumber < currentSeasonNumber ? 1.0f : 0.0f) {
    if (leagueinfo.SeasonNumber == currentSeasonNumber) UpdateProgress(trophyCount);
}

void LeagueProgress::UpdateProgress(int trophyCount) {
    const int objective = LeagueInfo->TrophyCountToUnlockNext();
    Log::Info("trophy count {}", trophyCount);
    Log::Info("unlock next {}", objective);
    // Testing for zero first avoids the division; 30 of 40 gives 0.75.
    progress = objective == 0 ? 1.0f : Clamp01(static_cast<float>(trophyCount) / static_cast<float>(objective));
}
