/*
 * Gathers the handles of the game's screens in one struct, which UIManager holds and uses to reach
 * each screen.
 */
#pragma once

#include "kit/prelude.h"

namespace VARNOKGameKit {

// Forward declarations keep the screens' own headers out of this one; code that calls a screen
// includes that screen's header itself.
class Reconnect_Screen;
class Screen_Collection;
class Screen_EndLevel;
class Screen_EndTutorial;
class Screen_HUD;
class Screen_HUDTutorial;
class Screen_Leagues;
class Screen_Matchmaking;
class Screen_Shop;
class Screen_Start;
class Screen_StartTutorial;

struct GameScreens {
    Handle<Screen_Start> screenStart;
    Handle<Screen_Leagues> screenLeagues;
    Handle<Screen_Matchmaking> screenMatchmaking;
    Handle<Screen_HUD> screenHUD;
    Handle<Screen_StartTutorial> screenStartTutorial;
    Handle<Screen_HUDTutorial> screenHUDTutorial;
    Handle<Screen_EndTutorial> screenEndTutorial;
    Handle<Screen_EndLevel> screenEndLevel;
    Handle<Screen_Shop> screenShop;
    Handle<Screen_Collection> screenCollection;
    Handle<Reconnect_Screen> reconnectScreen;
};

}  // namespace VARNOKGameKit
