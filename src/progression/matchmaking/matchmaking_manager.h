#pragma once

#include <memory>
#include <vector>

#include "app/game_infos.h"
#include "engine/tween/curve.h"
#include "kit/singleton.h"

class RandomPseudoGenerator;

// Makes up the opponent of the next match and writes both sides into the match's set-up. There are no other
// players: the search that the menus then show only pretends.
class MatchmakingManager : public Singleton<MatchmakingManager> {
public:
    std::vector<int> maxEloDifferencePerLevel;  // How far above the player an opponent may be rated, from level 1 up.
    Handle<GameInfos> gameInfos;
    std::shared_ptr<const DifficultySettings> baseDifficulty;  // Of the matches before the leagues.
    float matchmakingDuration = 2.0f;
    Sprite coachIcon;
    Vec2 randomTimes{};        // The shortest and longest search, in seconds, when its length is random.
    Curve randomDistribution;  // From a uniform 0..1 to the share of the way between those two.
    Handle<RandomPseudoGenerator> randomPseudoGenerator;

    // The set-up is ready, and the menus take over: with a search of so many seconds, or by presenting the coach.
    static inline Event<float> OnSearchStarted;
    static inline Event<> OnCoachMatchReady;

    const std::shared_ptr<const DifficultySettings>& BaseDifficulty() const { return baseDifficulty; }

    // A match before the leagues.
    void StartTutorialMatchmaking();
    // The league is already selected in the set-up, and paid for.
    void StartMatchmaking(const LeagueInfo& leagueInfo);
    // The same without the search.
    void SetUpMatch(const LeagueInfo& leagueInfo);

    void GenerateOpponentInfo();
    void GenerateOpponentBotInfo();
    // Also gives the opponent its deck and stats.
    void SetOpponentDifficulty(int seasonNumber);
    static std::vector<int> GetCappedStats(std::vector<int> stats, int leagueIndex);

private:
    void OnCreate() override;

    void GenerateStanding();
    void SetPlayerStats(int seasonNumber);
    float SearchDuration() const;
};
