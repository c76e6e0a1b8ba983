/*
 * Fills both sides of the next match in the shared gameInfos, then raises an event that hands over
 * to the menus. The opponent's rating, trophies and name come first, then its difficulty, deck and
 * stats, then the player's own capped stats. The season number picks the difficulty and the stat
 * cap, with 0 for matches before the leagues. A league must already be selected in gameInfos,
 * because the opponent's trophies are drawn from its range.
 */
#include "progression/matchmaking/matchmaking_manager.h"

#include "app/config/remote_config_loader.h"
#include "kit/save/save_manager.h"
#include "kit/util/saturating.h"
#include "progression/leagues/leagues_manager.h"
#include "progression/matchmaking/opponent_deck.h"
#include "progression/matchmaking/random_pseudo_generator.h"

namespace {

constexpr float kStrongerDeckChance = 0.15f;
constexpr int kPlainStatCount = 3;

const GameConfiguration& Remote() { return *RemoteConfigLoader::GameConfiguration; }

// From the second league on, an opponent now and then brings the cards of the league above.
int DeckSeason(int season) {
    if (season > 1) {
        if (Random::Game().Chance(kStrongerDeckChance)) ++season;
        // Keeps a raised season within the table: the season kLeagueCount - 1 can be raised by the
        // roll but comes straight back down.
        season = std::min(season, LeaguesConfiguration::kLeagueCount - 1);
    }
    // The player's level overrides the league: up to and including kMinLevelToUnlockLeagues the
    // deck is built for season 0.
    return SaveManager::currentSave->currentLevel > kMinLevelToUnlockLeagues ? season : 0;
}

// Every player reads power, speed and stamina, so without stamina the last is there as 0.
std::vector<int> PlainStats(const DifficultySettings& difficulty) {
    std::vector<int> stats = difficulty.GetRandomStats(Remote().staminaEnabled ? kPlainStatCount : kPlainStatCount - 1);
    // Pads with zeros, so two rolled stats such as {4, 6} become {4, 6, 0}.
    stats.resize(kPlainStatCount);
    return stats;
}

}  // namespace

void MatchmakingManager::OnCreate() {
    Singleton::OnCreate();
    randomPseudoGenerator = Self().Get<RandomPseudoGenerator>();
}

void MatchmakingManager::StartTutorialMatchmaking() {
    const bool againstCoach = Remote().preLeagueBotsEnabled;
    // Both branches draw trophies from the selected league, so one must be set even for a match
    // before the leagues.
    againstCoach ? GenerateOpponentBotInfo() : GenerateOpponentInfo();
    SetOpponentDifficulty(0);
    SetPlayerStats(0);
    againstCoach ? OnCoachMatchReady.Raise() : OnSearchStarted.Raise(SearchDuration());
}

void MatchmakingManager::StartMatchmaking(const LeagueInfo& leagueInfo) {
    SetUpMatch(leagueInfo);
    OnSearchStarted.Raise(SearchDuration());
}

void MatchmakingManager::SetUpMatch(const LeagueInfo& leagueInfo) {
    GenerateOpponentInfo();
    SetOpponentDifficulty(leagueInfo.SeasonNumber);
    SetPlayerStats(leagueInfo.SeasonNumber);
    // Taken while the save still holds the count from before the match, for later comparison with
    // the result.
    gameInfos->playerTrophyBeforeMatch = SaveManager::currentSave->currentTrophies;
}

void MatchmakingManager::GenerateOpponentInfo() {
    GenerateStanding();
    gameInfos->opponentInfos.name = randomPseudoGenerator->GetRandomPseudo();
}

void MatchmakingManager::GenerateOpponentBotInfo() {
    GenerateStanding();
    gameInfos->opponentInfos.name = "Coach";
    gameInfos->opponentInfos.sprite = coachIcon;
}

void MatchmakingManager::SetOpponentDifficulty(int seasonNumber) {
    OpponentInfos& opponent = gameInfos->opponentInfos;
    const int winStreak = SaveManager::currentSave->lastLeagueWinStreak;
    opponent.difficultySettings =
        seasonNumber == 0 ? baseDifficulty : LeaguesManager::GetDifficulty(seasonNumber, winStreak);
    Log::Info("AI DIFFICULTY : {}", opponent.difficultySettings->name);
    if (Remote().metaEnabled) {
        // Rolled once and kept, because the deck and the cap must agree. A second call could roll
        // differently and cap a season 4 deck with the limit of season 3.
        const int deckSeason = DeckSeason(seasonNumber);
        opponent.opponentDeck = std::make_shared<OpponentDeck>(deckSeason);
        // Slot 0 alone supplies these stats; the deck keeps those of both characters.
        opponent.opponentStats = GetCappedStats(opponent.opponentDeck->Stats.GetPlayerStats(0), deckSeason);
    } else {
        opponent.opponentStats = GetCappedStats(PlainStats(*opponent.difficultySettings), seasonNumber);
    }
}

std::vector<int> MatchmakingManager::GetCappedStats(std::vector<int> stats, int leagueIndex) {
    const int cap = LeaguesManager::GetDifficulty(leagueIndex)->statCap;
    for (int& stat : stats) stat = std::min(stat, cap);
    return stats;
}

// The opponent's rating, and trophies that place it inside the selected league.
void MatchmakingManager::GenerateStanding() {
    const GameSaveData& save = *SaveManager::currentSave;
    const LeagueInfo& league = *gameInfos->currentLeagueSelected;
    // The list starts at level 1, hence the - 1. With three entries, level 2 reads the second, and
    // level 9 asks for index 8 and is clamped to the last.
    const int largestGap = UsefulExtensions::GetClamped(maxEloDifferencePerLevel, save.currentLevel - 1);
    gameInfos->opponentInfos.elo = SaturatedSum(save.currentElo, Random::Game().Int(0, largestGap));
    gameInfos->opponentInfos.trophies =
        Random::Game().Int(league.TrophyCountToParticipate(), league.TrophyCountToUnlockNext());
}

void MatchmakingManager::SetPlayerStats(int seasonNumber) {
    const GameSaveData& save = *SaveManager::currentSave;
    gameInfos->playerStats =
        GetCappedStats({save.strengthUpgradeLevel, save.speedUpgradeLevel, save.staminaUpgradeLevel}, seasonNumber);
    gameInfos->statCap = LeaguesManager::GetDifficulty(seasonNumber)->statCap;
}

float MatchmakingManager::SearchDuration() const {
    if (!Remote().RandomDelayOnMatchmaking) return matchmakingDuration;
    // The curve bends a uniform roll before it is scaled: with times of 2 and 6 seconds, a curve
    // value of 0.25 gives 3 seconds.
    return Lerp(randomTimes.x, randomTimes.y, randomDistribution.Evaluate(Random::Game().Value()));
}
