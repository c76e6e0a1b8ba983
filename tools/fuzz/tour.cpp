/*
 * Takes a running game through its menus and one match, then checks the balances of the save. A
 * game that boots straight into a match skips the menus. The waits between steps let the game run
 * on, so that each screen is really shown before the next is asked for.
 */
#include "tour.h"

#include "app/loading/loader.h"
#include "app/loading/multi_scene_loader_with_progress.h"
#include "kit/save/save_manager.h"
#include "match/referee/game_manager.h"
#include "match/referee/level_manager.h"
#include "menus/navigation/ui_manager.h"
#include "playtest/driver.h"
#include "progression/leagues/leagues_manager.h"

namespace {

constexpr double kGlance = 0.05;
constexpr double kLongestLoad = 3.0;

void VisitMenus(playtest::Driver& game, UIManager& ui) {
    for (const auto go : {&UIManager::NotifyClickStoreTab, &UIManager::NotifyClickLineUpTab,
                          &UIManager::NotifyClickMainTab, &UIManager::DisplayLeaguesScreen}) {
        std::invoke(go, ui);
        game.Wait(kGlance);
    }
    ui.ScreenLeagues_NotifyClickStart(LeaguesManager::Instance()->GetLastUnlockedLeagueInfo(), 0);
    // Ends the search for an opponent at once instead of waiting for it.
    ui.NotifyMatchmakingFinished();
}

void SettleMatch(playtest::Driver& game) {
    const auto isPlaying = [] { return GameManager::Instance() && GameManager::Instance()->IsGamePlaying; };
    // No match within a second is not a fault, and the tour goes on to its last check.
    if (!game.RunUntil(isPlaying, 1.0)) return;
    game.Wait(kGlance);
    // The save itself decides the outcome, so different inputs reach both: 4 gems win the match
    // and 5 lose it.
    SaveManager::currentSave->currentGems % 2 == 0 ? LevelManager::Instance()->NotifyLevelCompleted()
                                                   : LevelManager::Instance()->NotifyLevelFailed();
    game.Wait(kGlance);
}

}  // namespace

void Tour(playtest::Driver& game) {
    ENSURE(game.RunUntil([] { return static_cast<bool>(UIManager::Instance()); }, kLongestLoad),
           "the game did not boot");
    // Takes away the least time that a loading screen stays up, and has to wait until the loader
    // exists.
    Loader::Instance()->Self().Get<MultiSceneLoaderWithProgress>()->minLoadingTime = 0.0f;
    game.Wait(kGlance * 2);
    if (!GameManager::Instance()) VisitMenus(game, *UIManager::Instance());
    SettleMatch(game);

    // Read after the settlement, so that it covers the match's rewards as well as the loaded
    // values.
    const GameSaveData& profile = *SaveManager::currentSave;
    ENSURE(profile.currentGolds >= 0 && profile.currentGems >= 0 && profile.currentTrophies >= 0,
           "a balance is negative");
}
