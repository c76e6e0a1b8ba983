/*
 * Starts the guided match at the first press on this screen; hasClicked then ignores further
 * presses until Display runs again.
 */
#include "menus/tutorial/screen_start_tutorial.h"

#include "engine/ui/ui_pointer.h"
#include "menus/tutorial/tutorial_manager.h"

namespace VARNOKGameKit {

void Screen_StartTutorial::Display() {
    GameScreen::Display();
    hasClicked = false;
}

void Screen_StartTutorial::OnFrame() {
    if (hasClicked || !UiPointer::PressedOn(Self())) return;
    hasClicked = true;
    TutorialManager::Instance()->StartInGameTutorial();
}

}  // namespace VARNOKGameKit
