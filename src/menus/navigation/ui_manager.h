#pragma once

#include "kit/enums/color_type.h"
#include "kit/singleton.h"
#include "menus/navigation/game_screens.h"
#include "progression/leagues/league_info.h"

namespace Volley {
class UpgradePanel;
struct GameInfos;
}  // namespace Volley

namespace VARNOKGameKit {

class GameScreen;

// The hub that moves the player between screens.
class UIManager : public Singleton<UIManager> {
public:
    VARNOKGameKit::GameScreens _gameScreens;
    Handle<GameInfos> _gameInfos;
    Handle<Volley::UpgradePanel> _upgradePanel;
    // The screen displayed last, even if it has been hidden since. Only GameScreen::Display writes it.
    Handle<GameScreen> CurrentScreen;
    // Profile levels up to this one play pre-league matches.
    int minLevelToUnlockLeagues = kMinLevelToUnlockLeagues;

    Event<ColorType> OnCharacterColorSwitch;

    const VARNOKGameKit::GameScreens& GameScreens() const { return _gameScreens; }

    Handle<Volley::UpgradePanel> UpgradePanel() const { return _upgradePanel; }

    void DisplayGameScreen(Handle<GameScreen> screen);
    void HideAllScreens();
    void DisplayStartScreen(bool isTutorial);
    void DisplayLeaguesScreen();
    // Pays the entry and starts the search. The league's panel has made sure that the gold is there.
    void ScreenLeagues_NotifyClickStart(LeagueInfo& info, int cost);
    void StartMatchmakingUI(float duration, GameInfos& gameInfo);
    void StartMatchmakingUITuto(GameInfos& gameInfos);
    void NotifyMatchmakingFinished();
    // The screen's step must be set first.
    void DisplayEndTutorial();
    void DisplayEndLevelScreen(bool playerVictory);

    void DisplayStartTutorial();
    // Replays the guided match.
    void OnClickTuto();

    // The gesture hints of an ordinary match, and those of the guided one.
    void DisplayServeTutorial(bool display);
    void DisplayNewServeTutorial(bool display);
    void DisplayBlockTutorial(bool display);
    void DisplayPassTutorial();
    void DisplayDigTutorial();
    void DisplayAttackTutorial();
    void HideTutorial();

    void NotifyClickStoreTab();
    void NotifyClickMainTab();
    void NotifyClickLineUpTab();
    void NotifyCharacterColorSwitch(ColorType colorType);

    // Both leave the match for the start screen.
    void ScreenLevelFailed_OnClickContinue() { ScreenEndLevel_OnClickContinue(); }
    void ScreenEndLevel_OnClickContinue();

private:
    void OnFirstFrame() override;

    void ScreenStart_OnClickStart();
    void ScreenLeagues_OnClickBack();
    Screen_Matchmaking& DisplayMatchmaking();
    void ScreenLevelCompleted_OnClickContinue();
    void ScreenEndTutorial_OnClickContinue();
    void ContinueOnceNamed();
    void LoadFirstRealMatch();
    static void ReturnToMainMenu();
};

}  // namespace VARNOKGameKit
