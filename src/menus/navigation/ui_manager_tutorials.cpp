/*
 * Holds the part of UIManager that passes tutorial calls on to the screens. Hints of an ordinary
 * match go to screenHUD and those of the guided match to screenHUDTutorial; only OnClickTuto
 * changes shared state.
 */
#include "app/game_infos.h"
#include "app/loading/loader.h"
#include "match/hud/screen_hud.h"
#include "menus/navigation/ui_manager.h"
#include "menus/tutorial/screen_hud_tutorial.h"
#include "menus/tutorial/screen_start_tutorial.h"
#include "progression/leagues/leagues_manager.h"
#include "progression/matchmaking/matchmaking_manager.h"

// The ways into the guided match, and the hints of both kinds of match.
namespace VARNOKGameKit {

void UIManager::DisplayStartTutorial() { _gameScreens.screenStartTutorial->Display(); }

void UIManager::OnClickTuto() {
    // The flag and the first league are set before the load, since the loader is asked for the
    // current league's level and is given no league here.
    _gameInfos->isTutorial = true;
    _gameInfos->currentLeagueSelected = LeaguesManager::Instance()->AllLeagues().front();
    Loader::Instance()->LoadCurrentLeagueLevel(false);
    MatchmakingManager::Instance()->SetOpponentDifficulty(0);
    _gameScreens.screenHUDTutorial->Display();
}

// These three take a flag, so the same call shows and hides a hint.
void UIManager::DisplayServeTutorial(bool display) { _gameScreens.screenHUD->ShowServiceTutorial(display); }
void UIManager::DisplayNewServeTutorial(bool display) { _gameScreens.screenHUD->ShowNewServiceTutorial(display); }
void UIManager::DisplayBlockTutorial(bool display) { _gameScreens.screenHUD->ShowBlockTutorial(display); }

// These take no flag; HideTutorial is their counterpart.
void UIManager::DisplayPassTutorial() { _gameScreens.screenHUDTutorial->ShowPassTutorial(); }
void UIManager::DisplayDigTutorial() { _gameScreens.screenHUDTutorial->ShowDigTutorial(); }
void UIManager::DisplayAttackTutorial() { _gameScreens.screenHUDTutorial->ShowAttackTutorial(); }
void UIManager::HideTutorial() { _gameScreens.screenHUDTutorial->HideTutorial(); }

}  // namespace VARNOKGameKit
