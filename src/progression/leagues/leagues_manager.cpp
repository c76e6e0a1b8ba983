/*
 * Looks up league values in the remote tables and moves the profile to the next league when the
 * current one is complete. UpdateProgress and UpdateCurrentLeague both rebuild the cached progress
 * from a trophy count, then hand a complete league to CompleteCurrentLeague. That method changes
 * the save and calls UpdateCurrentLeague again, so the cached progress describes the new league.
 * The shop offers are a separate cache of handles, searched for again when it is empty or holds a
 * dead one.
 */
#include "progression/leagues/leagues_manager.h"

#include "app/config/remote_config_loader.h"
#include "engine/scene/scenes.h"
#include "kit/save/save_manager.h"
#include "kit/util/useful_extensions.h"
#include "progression/shop/packs/league_offers.h"
#include "services/publisher/publisher.h"

namespace {

using UsefulExtensions::GetClamped;

constexpr int kLastFreeLeague = 1;
constexpr double kCostShareOfReward = 0.5;

const LeaguesConfiguration& Remote() { return *RemoteConfigLoader::LeaguesConfiguration; }

}  // namespace

int LeaguesManager::GetCoinReward(int league) { return GetClamped(Remote().coinsRewards, league); }

int LeaguesManager::GetCost(int league) {
    // Leagues 0 and 1 cost nothing while the flag is set; elsewhere a reward of 500 gives a fee of
    // 250.
    if (league <= kLastFreeLeague && Instance()->_firstLeagueIsFree) return 0;
    return RoundToInt(GetCoinReward(league) * kCostShareOfReward);
}

int LeaguesManager::GetTrophyReward(int league) { return GetClamped(Remote().trophyRewards, league); }

int LeaguesManager::GetTrophyLimit(int league) { return GetClamped(Remote().trophyLimit, league); }

int LeaguesManager::GetTrophiesToUnlockNext(int league) { return GetClamped(Remote().trophyObjectives, league); }

// An objective is stored with the league it completes, so the trophies needed to unlock league 3
// are in entry 2.
int LeaguesManager::GetTrophiesToUnlock(int league) { return GetTrophiesToUnlockNext(league - 1); }

int LeaguesManager::GetMinimumTrophiesToParticipate(int league) { return league < 1 ? 0 : GetTrophiesToUnlock(league); }

std::shared_ptr<const DifficultySettings> LeaguesManager::GetDifficulty(int league) {
    return GetClamped(Instance()->Config().difficulties, league);
}

std::shared_ptr<const DifficultySettings> LeaguesManager::GetDifficulty(int league, int winStreak) {
    // With a streak target of 3, a player in league 2 on three wins gets the settings of league 3.
    return GetDifficulty(Instance()->IsWinStreak(league, winStreak) ? league + 1 : league);
}

const LeaguesValues& LeaguesManager::Config() const { return GetClamped(_allConfigs, _configIndex); }

bool LeaguesManager::IsWinStreak(int leagueIndex, int winStreak) const {
    return winStreak >=
           (_perLeagueStreakReset ? _customWinStreakForAllLeagues : GetClamped(_allLeagues, leagueIndex).winStreak);
}

LeagueInfo& LeaguesManager::GetLastUnlockedLeagueInfo() {
    // The reference points into _allLeagues, and at() throws if the saved number is beyond the
    // list.
    return _allLeagues.at(SaveManager::currentSave->lastLeagueNumber);
}

int LeaguesManager::GetLastLeagueUnlocked() const {
    return SaveManager::currentSave->leagueActivated ? SaveManager::currentSave->lastLeagueNumber : 0;
}

Moment LeaguesManager::GetLastLeagueUnlockTime() const {
    return Moment(std::chrono::milliseconds(SaveManager::currentSave->lastLeagueUnlockTimestamp));
}

void LeaguesManager::InitLeaguesDatas() {
    auto& progression = SaveManager::currentSave->leaguesInternalProgression;
    // The list can only grow, so a profile with more entries than there are leagues keeps them.
    progression.resize(std::max(progression.size(), _allLeagues.size()));
}

void LeaguesManager::UpdateProgress(int trophyCount) {
    // The profile's league can have been replaced since the last update, as the debug tools do.
    LeagueInfo& league = GetLastUnlockedLeagueInfo();
    // Passing the league's own number as the current one makes the constructor measure it by
    // trophyCount.
    if (!_currentLeagueProgress.emplace(league, trophyCount, league.SeasonNumber).IsComplete()) return;
    if (IsLastLeague(league.SeasonNumber)) return;
    // Without the shared reset, the player enters the next league one win short of the old
    // league's target: a target of 2 leaves a streak of 1.
    SaveManager::currentSave->lastLeagueWinStreak = _perLeagueStreakReset ? 0 : league.winStreak - 1;
    CompleteCurrentLeague();
}

void LeaguesManager::UpdateCurrentLeague() {
    const GameSaveData& save = *SaveManager::currentSave;
    LeagueInfo& league = GetLastUnlockedLeagueInfo();
    _currentLeagueProgress.emplace(league, save.lastLeagueTrophies, save.lastLeagueNumber);
    Log::Info("current league {}", save.lastLeagueNumber);
    Log::Info("current league progress {}", _currentLeagueProgress->progress);
    Log::Info("current league trophy count {}", save.lastLeagueTrophies);
    Log::Info("current league trophy count to unlock next {}", league.TrophyCountToUnlockNext());
    if (_currentLeagueProgress->IsComplete()) CompleteCurrentLeague();
}

void LeaguesManager::CompleteCurrentLeague() {
    GameSaveData& save = *SaveManager::currentSave;
    if (IsLastLeague(save.lastLeagueNumber)) return;
    ++save.lastLeagueNumber;
    // GetLastLeagueUnlockTime reads this count back as milliseconds, so the clock's unit has to
    // match.
    save.lastLeagueUnlockTimestamp = WallClock::Now().time_since_epoch().count();
    save.leagueUnlocked = true;
    // This has to precede the update below, or the old trophies could complete the next league
    // too. A league with an objective of 0 is still passed at once, and the chain ends at the last
    // league.
    save.lastLeagueTrophies = 0;
    UpdateCurrentLeague();
}

void LeaguesManager::OnCreate() {
    Singleton::OnCreate();
    // The configuration fields keep their defaults until this callback runs.
    services::Publisher::WhenInitialized(this, &LeaguesManager::InitLeaguesConfig);
    // The number has to equal the position in the list, because the lookups use it as an index; a
    // value set earlier is overwritten.
    for (int index = 0; LeagueInfo & league : _allLeagues) league.SeasonNumber = index++;
}

void LeaguesManager::InitLeaguesConfig() {
    _configIndex = Remote().configurationIndex;
    _perLeagueStreakReset = Remote().perLeagueStreakReset;
    _customWinStreakForAllLeagues = Remote().customWinStreakForAllLeagues;
    _trophyLimitEnabled = Remote().trophyLimitEnabled;
    _activateEntryCost = Remote().hasEntryFee;
}

void LeaguesManager::RefreshLeagueOffer() {
    LeagueShopOffers = Scenes::FindAll<ShowOnNewLeague>();
    for (const auto& offer : LeagueShopOffers) offer->RefreshVisibility();
}

const PurchaseConfig* LeaguesManager::GetAvailableLeagueOffer() {
    // Handles that test false are replaced before CanBeShown is called through them.
    if (LeagueShopOffers.empty() || std::ranges::any_of(LeagueShopOffers, std::logical_not())) RefreshLeagueOffer();
    const auto found = std::ranges::find_if(LeagueShopOffers, &ShowOnNewLeague::CanBeShown);
    return found == LeagueShopOffers.end() ? nullptr : &(*found)->purchaseElement->Config();
}
