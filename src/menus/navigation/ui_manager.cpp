/*
 * Routes the player between the menu, the matchmaking and the screens after a match. Events from
 * the screens and from MatchmakingManager are hooked up on the first frame, and their handlers
 * display the next screen, move the menu camera or start a search. The choices rest on the saved
 * profile (level, name, doneTutorial) and on the league held in _gameInfos, so these are written
 * before the step that depends on them.
 */
#include "menus/navigation/ui_manager.h"

#include "app/analytics/analytics_helper.h"
#include "app/app.h"
#include "app/loading/loader.h"
#include "engine/scene/scenes.h"
#include "kit/save/save_manager.h"
#include "kit/ui/popup.h"
#include "menus/collection/screen_collection.h"
#include "menus/end_level/screen_end_level.h"
#include "menus/popups/popup_manager.h"
#include "menus/profile/player_name.h"
#include "menus/scene/main_menu_scene_manager.h"
#include "menus/start/screen_end_tutorial.h"
#include "menus/start/screen_start.h"
#include "menus/tabs/ui_tabs_manager.h"
#include "menus/tutorial/tutorial_manager.h"
#include "progression/leagues/leagues_manager.h"
#include "progression/leagues/views/screen_leagues.h"
#include "progression/matchmaking/matchmaking_manager.h"
#include "progression/matchmaking/views/screen_matchmaking.h"
#include "progression/shop/views/screen_shop.h"

namespace VARNOKGameKit {
namespace {

constexpr float kSecondsBeforeFirstMatch = 1.0f;

// The menu's scene may still be on its way in.
void MoveMenuCamera(void (MainMenuSceneManager::*move)()) {
    // Without the scene the move is dropped, not kept for later. Callers display their screen
    // first, so the screen changes either way.
    if (const auto scene = MainMenuSceneManager::Instance()) std::invoke(move, *scene);
}

}  // namespace

// A profile that has finished the tutorial goes to the start screen. On a first launch this method
// only subscribes and displays nothing.
void UIManager::OnFirstFrame() {
    _gameScreens.screenStart->OnClickStart.Subscribe(this, &UIManager::ScreenStart_OnClickStart);
    _gameScreens.screenEndTutorial->OnClickContinue.Subscribe(this, &UIManager::ScreenEndTutorial_OnClickContinue);
    _gameScreens.screenEndLevel->OnClickContinue.Subscribe(this, &UIManager::ScreenLevelCompleted_OnClickContinue);
    _gameScreens.screenLeagues->OnClickBack.Subscribe(this, &UIManager::ScreenLeagues_OnClickBack);
    MatchmakingManager::OnSearchStarted.Subscribe(
        this, [this](float duration) { StartMatchmakingUI(duration, *_gameInfos); });
    MatchmakingManager::OnCoachMatchReady.Subscribe(this, [this] { StartMatchmakingUITuto(*_gameInfos); });
    const GameSaveData& profile = *SaveManager::currentSave;
    if (profile.doneTutorial) return DisplayStartScreen(false);
    // The game was closed between the guided match and the name entry.
    if (!profile.IsFirstLaunch()) ScreenEndTutorial_OnClickContinue();
}

void UIManager::DisplayGameScreen(Handle<GameScreen> screen) { screen->Display(); }

void UIManager::HideAllScreens() {
    // The loop walks a copy, so a screen that changes the list while it is being hidden cannot
    // upset the iteration.
    for (const Handle<GameScreen>& screen : std::vector(GameScreen::list)) screen->Hide();
}

void UIManager::DisplayStartScreen(bool isTutorial) {
    _gameScreens.screenStart->Display(isTutorial);
    UITabsManager::Instance()->DisplayTabs(UITabsManager::TabType::Main);
}

void UIManager::DisplayLeaguesScreen() { _gameScreens.screenLeagues->Display(); }

void UIManager::StartMatchmakingUI(float duration, GameInfos& gameInfo) {
    DisplayMatchmaking().StartMatchmakingUI(duration, gameInfo);
}

void UIManager::StartMatchmakingUITuto(GameInfos& gameInfos) { DisplayMatchmaking().StartBotMatchmakingUI(gameInfos); }

// Both kinds of search come through here, so the screen is displayed before its own start method
// runs on the returned reference.
Screen_Matchmaking& UIManager::DisplayMatchmaking() {
    _gameScreens.screenMatchmaking->Display();
    if (App::Instance()->MetaEnabled) UITabsManager::Instance()->HideTabs();
    return *_gameScreens.screenMatchmaking;
}

void UIManager::NotifyMatchmakingFinished() { Loader::Instance()->LoadCurrentLeagueLevel(false); }

void UIManager::ScreenLeagues_NotifyClickStart(LeagueInfo& info, int cost) {
    // The choice is stored before the search starts, because the OnSearchStarted handler hands
    // _gameInfos to the matchmaking screen.
    _gameInfos->currentLeagueSelected = info;
    LeaguesManager::Instance()->LastEntryCost = cost;
    Log::Info("Selected season {}", info.SeasonNumber);
    int& lastLeague = SaveManager::currentSave->lastLeagueNumber;
    // The number can only rise here: after season 3, entering season 1 leaves it at 3.
    lastLeague = std::max(lastLeague, info.SeasonNumber);
    AnalyticsHelper::SendItemTransactionEvent(TransactionItemType::gold, cost, 0, services::TransactionType::Out,
                                              TransactionCurrency::gold, TransactionPlacement::league_entry,
                                              lastLeague);
    App::Instance()->RemoveGolds(cost);
    MatchmakingManager::Instance()->StartMatchmaking(info);
}

void UIManager::ScreenLeagues_OnClickBack() {
    DisplayStartScreen(false);
    MoveMenuCamera(&MainMenuSceneManager::NotifyClickPlayBack);
}

void UIManager::DisplayEndTutorial() { _gameScreens.screenEndTutorial->Display(); }

void UIManager::DisplayEndLevelScreen(bool playerVictory) { _gameScreens.screenEndLevel->Display(playerVictory); }

void UIManager::NotifyClickStoreTab() {
    DisplayGameScreen(_gameScreens.screenShop);
    MoveMenuCamera(&MainMenuSceneManager::NotifyClickStoreTab);
}

void UIManager::NotifyClickMainTab() {
    DisplayStartScreen(false);
    MoveMenuCamera(&MainMenuSceneManager::NotifyClickMainTab);
}

void UIManager::NotifyClickLineUpTab() {
    _gameScreens.screenCollection->Display();
    MoveMenuCamera(&MainMenuSceneManager::NotifyClickLineupTab);
}

void UIManager::NotifyCharacterColorSwitch(ColorType colorType) {
    // The save is written before the event is raised, so a subscriber that reads the profile finds
    // the new colour.
    SaveManager::currentSave->currentPlayerColor = colorType;
    OnCharacterColorSwitch.Raise(colorType);
}

void UIManager::ScreenStart_OnClickStart() {
    // With a limit of 2, levels up to 2 go straight to a match and level 3 is the first to see the
    // leagues.
    if (SaveManager::currentSave->currentLevel <= minLevelToUnlockLeagues) {
        return MatchmakingManager::Instance()->StartTutorialMatchmaking();
    }
    DisplayLeaguesScreen();
    MoveMenuCamera(&MainMenuSceneManager::NotifyClickPlay);
}

void UIManager::ScreenEndLevel_OnClickContinue() {
    ReturnToMainMenu();
    DisplayStartScreen(false);
}

// The coach opens the leagues after the win that unlocks them, and not again after a defeat at that level.
void UIManager::ScreenLevelCompleted_OnClickContinue() {
    // With a limit of 2, this holds at level 3 only. The season number adds that the selected
    // league is still season 0, since the level alone would also match after a league game played
    // at level 3.
    const bool leaguesOpen = SaveManager::currentSave->currentLevel == minLevelToUnlockLeagues + 1 &&
                             _gameInfos->currentLeagueSelected->SeasonNumber == 0;
    if (!leaguesOpen || !TutorialManager::Instance()->PreLeagueBotsEnabled) return ScreenEndLevel_OnClickContinue();
    ReturnToMainMenu();
    _gameScreens.screenEndTutorial->step = Screen_EndTutorial::kLeaguesStep;
    DisplayEndTutorial();
}

// The name entry is not made the current popup, so that a notice lies over it and does not take its place.
void UIManager::ScreenEndTutorial_OnClickContinue() {
    // A player who already has a name skips the entry and goes on at once.
    if (!SaveManager::currentSave->playerName.empty()) return ContinueOnceNamed();
    PopupManager::Instance()->Popups().popupChangePseudo->DisplayPopup();
    // OnHide belongs to the Popup class, not to this one popup, so the handler has to check for
    // itself that a name has been entered.
    Popup::OnHide.Subscribe(this, &UIManager::ContinueOnceNamed);
}

void UIManager::ContinueOnceNamed() {
    // The subscription stays in place until there is a name, so a popup that closes earlier leaves
    // the player waiting here.
    if (SaveManager::currentSave->playerName.empty()) return;
    Popup::OnHide.Unsubscribe(this, &UIManager::ContinueOnceNamed);
    // A finished tutorial means that the player came from the menu or from the coach's leagues
    // step, and goes to the start screen. Otherwise the first match is still to come.
    SaveManager::currentSave->doneTutorial ? ScreenEndLevel_OnClickContinue() : LoadFirstRealMatch();
}

void UIManager::LoadFirstRealMatch() {
    ReturnToMainMenu();
    LeagueInfo& league = LeaguesManager::Instance()->AllLeagues().front();
    // The league is selected before the delayed search, which takes no league of its own.
    _gameInfos->currentLeagueSelected = league;
    Log::Info("Selected season {}", league.SeasonNumber);

    GameSaveData& profile = *SaveManager::currentSave;
    profile.lastLeagueNumber = league.SeasonNumber;
    // This is the raw tick count of WallClock, so whoever compares it must use that clock's unit.
    profile.lastLeagueUnlockTimestamp = WallClock::Now().time_since_epoch().count();
    // From here on, OnFirstFrame opens the start screen and ContinueOnceNamed no longer leads to
    // this method.
    profile.doneTutorial = true;
    // The lambda captures nothing and looks the manager up when the delay is over.
    After(Seconds(kSecondsBeforeFirstMatch), [] { MatchmakingManager::Instance()->StartTutorialMatchmaking(); });
}

// The name entry can also be reached from the menu itself.
void UIManager::ReturnToMainMenu() {
    // With no match scene loaded there is nothing to leave, and the menu is not loaded a second
    // time.
    if (!Scenes::IsLoaded(Loader::kGameScene)) return;
    Loader::Instance()->LoadMainMenu(false);
    Loader::Instance()->UnloadCurrentLeagueLevel();
}

}  // namespace VARNOKGameKit
