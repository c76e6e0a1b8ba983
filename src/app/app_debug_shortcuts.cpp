/*
 * Fills the running profile with a ready-made state at a chosen league and saves it, so that later
 * parts of the game can be reached without playing up to them. The fields are written directly,
 * which raises none of the wallet's events.
 */
#include "app/app.h"
#include "engine/core/wall_clock.h"
#include "kit/save/save_manager.h"
#include "progression/leagues/league_info.h"

namespace Volley {
namespace {

struct Shortcut {
    int league;
    int gold;
    // The starter pack's offer counts from then.
    bool finishesEquipTutorialNow = true;
};

void Take(const Shortcut& shortcut) {
    GameSaveData& profile = *SaveManager::currentSave;
    const int64_t now = WallClock::Now().time_since_epoch().count();
    profile.lastLeagueNumber = shortcut.league;
    profile.lastLeagueUnlockTimestamp = now;
    if (shortcut.finishesEquipTutorialNow) profile.finishEquipTutorialTimestamp = now;
    // Replaces the gold held instead of adding to it.
    profile.currentGolds = shortcut.gold;
    profile.currentLevel = kMinLevelToUnlockLeagues + 1;
    profile.SkipFirstTutorials();
    profile.playerName = "Player";
    SaveManager::SaveGame();
}

}  // namespace

void App::UnlockAllLeagues() { Take({.league = 8, .gold = 9000}); }

void App::UnlockLeague1() { Take({.league = 1, .gold = 1000}); }

void App::UnlockLeague2() { Take({.league = 2, .gold = 1000}); }

// The time at which the equip tutorial was finished stays as the profile had it.
void App::UnlockLeague5() { Take({.league = 5, .gold = 3000, .finishesEquipTutorialNow = false}); }

}  // namespace Volley
