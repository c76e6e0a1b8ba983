#pragma once

#include "progression/leagues/league_info.h"

// How far the player is toward completing one league.
class LeagueProgress {
public:
    LeagueProgress(::LeagueInfo& leagueinfo, int trophyCount, int currentSeasonNumber);

    Handle<::LeagueInfo> LeagueInfo;
    float progress = 0.0f;  // 0..1.

    // A league with no objective is always complete.
    void UpdateProgress(int trophyCount);
    bool IsComplete() const { return progress >= 1.0f; }
};
