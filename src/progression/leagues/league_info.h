#pragma once

#include <string>

#include "engine/render/sprite.h"
#include "kit/prelude.h"

// While the profile's level is at most this, matches are played outside the leagues.
inline constexpr int kMinLevelToUnlockLeagues = 4;

// One league. Its numbers come from the remote tables, through LeaguesManager.
class LeagueInfo : public Tracked {
public:
    std::string leagueName;  // A localisation term.
    Sprite leagueIcon;
    Sprite leagueBG;
    int levelSceneIndex = 1;  // Its court is the scene "Level_" followed by this.
    int winStreak = 2;
    float trophyLossPercent = 0.7f;  // The share of the trophy reward that a defeat costs.
    int SeasonNumber = 1;            // Its index among the leagues.

    const std::string& Name() const { return leagueName; }
    const Sprite& LeagueIcon() const { return leagueIcon; }
    const Sprite& LeagueBG() const { return leagueBG; }
    int LevelSceneIndex() const { return levelSceneIndex; }
    int WinStreak() const { return winStreak; }

    int CoinReward() const;
    int Cost() const;
    int TrophyReward() const;
    int TrophyLoss() const;
    int TrophyLimit() const;
    int TrophyCountToUnlockNext() const;
    int TrophyCountToUnlock() const;
    int TrophyCountToParticipate() const;
};
