/*
 * Turns the coach's pages with each press on the screen, and leaves after the second page of
 * either pair. The step counter outlives hiding, and enabling shows a page only at steps 0 and 2.
 */
#include "menus/start/screen_end_tutorial.h"

#include "engine/ui/ui_pointer.h"
#include "menus/navigation/ui_manager.h"
#include "menus/tutorial/tutorial_manager.h"

namespace VARNOKGameKit {

void Screen_EndTutorial::OnEnable() {
    if (step == kGuidedMatchStep) ShowPage(coachStep1);
    if (step == kLeaguesStep) ShowPage(coachStep3);
}

// A press on something that covers the page, such as the loading screen, does not turn it.
void Screen_EndTutorial::OnFrame() {
    if (!UiPointer::PressedOn(Self()) || step > kLeaguesStep + 1) return;
    // The case is chosen by the step before the increment. At step 1 the counter already stands at
    // 2 when the event is raised, so the next opening starts with the leagues.
    switch (step++) {
        case kGuidedMatchStep:
            return ShowPage(TutorialManager::Instance()->PreLeagueBotsEnabled ? coachStep2 : coachStep4);
        case kGuidedMatchStep + 1: OnClickContinue.Raise(); return Self().SetActive(false);
        case kLeaguesStep: return ShowPage(coachStep4);
        default: ShowPage(nullptr); UIManager::Instance()->DisplayStartScreen(false);
    }
}

void Screen_EndTutorial::ShowPage(Handle<Object> page) {
    for (const auto& each : {coachStep1, coachStep2, coachStep3, coachStep4}) each->SetActive(each == page);
}

}  // namespace VARNOKGameKit
