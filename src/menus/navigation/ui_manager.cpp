#include "menus/navigation/ui_manager.h"

#include "kit/ui/game_screen.h"

namespace VARNOKGameKit {

void UIManager::DisplayGameScreen(Handle<GameScreen> screen) { screen->Display(); }

void UIManager::HideAllScreens() {
    for (const Handle<GameScreen>& screen : std::vector(GameScreen::list)) screen->Hide();
}

}  // namespace VARNOKGameKit
