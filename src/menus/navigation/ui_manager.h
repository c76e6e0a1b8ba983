#pragma once

#include "kit/singleton.h"
#include "menus/navigation/game_screens.h"
#include "progression/leagues/league_info.h"

namespace VARNOKGameKit {

class GameScreen;

// The hub that moves the player between screens.
class UIManager : public Singleton<UIManager> {
public:
    VARNOKGameKit::GameScreens _gameScreens;
    // The screen displayed last, even if it has been hidden since. Only GameScreen::Display writes it.
    Handle<GameScreen> CurrentScreen;
    // Profile levels up to this one play pre-league matches.
    int minLevelToUnlockLeagues = kMinLevelToUnlockLeagues;

    const VARNOKGameKit::GameScreens& GameScreens() const { return _gameScreens; }

    void DisplayGameScreen(Handle<GameScreen> screen);
    void HideAllScreens();
};

}  // namespace VARNOKGameKit
