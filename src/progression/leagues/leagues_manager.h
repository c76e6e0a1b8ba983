#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/wall_clock.h"
#include "kit/singleton.h"
#include "progression/leagues/difficulty_settings.h"
#include "progression/leagues/league_progress.h"

class PurchaseConfig;
class ShowOnNewLeague;

struct LeaguesValues {
    std::vector<std::shared_ptr<const DifficultySettings>> difficulties;  // By league.
};

// Answers questions about the leagues, and moves the player up the ladder.
class LeaguesManager : public Singleton<LeaguesManager> {
public:
    std::vector<LeagueInfo> _allLeagues;
    std::vector<LeaguesValues> _allConfigs;  // The remote configuration chooses one.
    bool _firstLeagueIsFree = true;
    int LastEntryCost = 0;  // The gold paid to enter the present match.

    // By league index; past the end of a table, its last entry.
    static int GetCoinReward(int league);
    // Whether it is charged at all is EntryCost's to say.
    static int GetCost(int league);
    static int GetTrophyReward(int league);
    static int GetTrophyLimit(int league);
    static int GetTrophiesToUnlockNext(int league);
    static int GetTrophiesToUnlock(int league);
    static int GetMinimumTrophiesToParticipate(int league);
    static std::shared_ptr<const DifficultySettings> GetDifficulty(int league);
    // One step harder on a win streak.
    static std::shared_ptr<const DifficultySettings> GetDifficulty(int league, int winStreak);

    std::span<LeagueInfo> AllLeagues() { return _allLeagues; }
    const std::vector<LeaguesValues>& Configs() const { return _allConfigs; }
    const LeaguesValues& Config() const;
    bool EntryCost() const { return _activateEntryCost; }
    bool PerLeagueStreakReset() const { return _perLeagueStreakReset; }
    bool TrophyLimitEnabled() const { return _trophyLimitEnabled; }
    // Of the highest league reached; none before the first frame.
    const std::optional<LeagueProgress>& CurrentLeagueProgress() const { return _currentLeagueProgress; }

    bool IsWinStreak(int leagueIndex, int winStreak) const;
    LeagueInfo& GetLastUnlockedLeagueInfo();
    // 0 until an unlock has been shown to the player.
    int GetLastLeagueUnlocked() const;
    Moment GetLastLeagueUnlockTime() const;

    // Gives the profile a progression entry for each league.
    void InitLeaguesDatas();
    // After a gain, with the player's new total.
    void UpdateProgress(int trophyCount);
    // Judges the highest league by the trophies won inside it.
    void UpdateCurrentLeague();
    // Unlocks the next league, if there is one. The profile is not saved.
    void CompleteCurrentLeague();

    // Finds the shop's league packs, shown or not, and has each work out whether it is on sale.
    void RefreshLeagueOffer();
    // Null when none was on sale at its last refresh.
    const PurchaseConfig* GetAvailableLeagueOffer();

private:
    void OnCreate() override;
    void OnFirstFrame() override { UpdateCurrentLeague(); }
    void InitLeaguesConfig();
    bool IsLastLeague(int league) const { return league + 1 >= std::ssize(_allLeagues); }

    std::vector<Handle<ShowOnNewLeague>> LeagueShopOffers;
    bool _activateEntryCost = true;
    std::optional<LeagueProgress> _currentLeagueProgress;
    int _configIndex = 0;
    bool _perLeagueStreakReset = true;
    int _customWinStreakForAllLeagues = 3;
    bool _trophyLimitEnabled = true;
};
