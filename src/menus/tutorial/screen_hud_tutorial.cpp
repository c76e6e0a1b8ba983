/*
 * Runs the coach's pages as a queue: a Display method hands Coach its pages and perhaps a
 * callback, and TurnPage moves on at each tap. Once the queue is empty, the coach is hidden, the
 * progress row comes back, the callback runs and OnCoachHide is raised. TutorialManager listens to
 * OnScoreUpdated and OnCoachHide to know when to serve again.
 */
#include "menus/tutorial/screen_hud_tutorial.h"

#include "engine/ui/localized_label.h"
#include "kit/save/save_manager.h"
#include "kit/ui/ui_button.h"
#include "match/referee/level_manager.h"
#include "menus/popups/popup_manager.h"
#include "menus/popups/popup_yes_no.h"
#include "menus/tutorial/coach_display.h"
#include "menus/tutorial/tutorial_step_progress.h"

namespace VARNOKGameKit {
namespace {

constexpr float kProgressSeconds = 1.0f;  // real

}  // namespace

void Screen_HUDTutorial::OnCreate() {
    GameScreen::OnCreate();
    coachDisplay->OnTapToContinue.Subscribe(this, &Screen_HUDTutorial::TurnPage);
    btnHome->OnClick.Subscribe(this, &Screen_HUDTutorial::AskToGoHome);
}

// Before its first page there is no lesson to leave.
void Screen_HUDTutorial::OnEnable() {
    for (Object* part : {&coachDisplay->Self(), &progressSteps->Self(), &btnHome->Self()}) part->SetActive(false);
    HideTutorial();
}

// Drops the callback of pages left unfinished, so that it can't start a level or raise an event
// once the screen is gone.
void Screen_HUDTutorial::OnDisable() { afterPages_ = nullptr; }

void Screen_HUDTutorial::DisplayCoachPassAndAttack() {
    btnHome->Self().SetActive(SaveManager::currentSave->doneTutorial);
    ShowRule(TutorialSettings::kPassAndAttackStep);
    Coach({coachDisplay->Instructions().passAndAttackInstructions}, /*hidesProgress=*/false, [this] {
        LevelManager::Instance()->StartCurrentLevel();
        progressSteps->StartPassAndAttack();
    });
}

void Screen_HUDTutorial::DisplayCoachDive() {
    ShowRule(TutorialSettings::kDigStep);
    Coach({coachDisplay->Instructions().diveInstructions}, /*hidesProgress=*/false, [this] {
        // Tells TutorialManager that the dive page is over; its handler serves the first rally
        // before the row is rebuilt below.
        OnScoreUpdated.Raise();
        progressSteps->StartDig();
    });
}

void Screen_HUDTutorial::DisplayCoachStamina() {
    const CoachInstructions& pages = coachDisplay->Instructions();
    Coach({pages.staminaInstructions1, pages.staminaInstructions2, pages.staminaInstructions3},
          /*hidesProgress=*/true);
}

void Screen_HUDTutorial::DisplayCoachTiming0() {
    const CoachInstructions& pages = coachDisplay->Instructions();
    Coach({pages.timingInstructions0, pages.timingInstructions, pages.letPlayerAloneInstructions},
          /*hidesProgress=*/true, [this] { OnScoreUpdated.Raise(); });
}

void Screen_HUDTutorial::Coach(std::vector<Handle<Object>> pages, bool hidesProgress,
                               std::function<void()> afterwards) {
    pagesLeft_ = std::move(pages);
    afterPages_ = std::move(afterwards);
    if (hidesProgress) progressSteps->Self().SetActive(false);
    coachDisplay->Self().SetActive(true);
    // Shows the first page at once. With three pages, the first two taps bring up the second and
    // third, and the third tap closes the coach.
    TurnPage();
}

void Screen_HUDTutorial::TurnPage() {
    if (!pagesLeft_.empty()) {
        coachDisplay->InitCoach(*pagesLeft_.front());
        pagesLeft_.erase(pagesLeft_.begin());
        return;
    }
    coachDisplay->Self().SetActive(false);
    progressSteps->Self().SetActive(true);
    // The callback is moved out before it is called, so it runs once and would not wipe a new one
    // set through Coach.
    if (const auto afterwards = std::exchange(afterPages_, nullptr)) afterwards();
    OnCoachHide.Raise();
}

void Screen_HUDTutorial::ShowRule(int step) {
    rulesetLocalize->SetTerm(tutorialSettings.TutorialSteps().at(step).description);
}

void Screen_HUDTutorial::ShowHint(Handle<Object> hint) {
    // An empty handle switches off the holder as well as the hints.
    tutorial->SetActive(static_cast<bool>(hint));
    for (const auto& each : {serviceTutorial, passTutorial, attackTutorial, digTutorial}) each->SetActive(each == hint);
}

void Screen_HUDTutorial::UpdateProgress() {
    Log::Info("Update Progress");
    progressSteps->NotifyProgress();
    // Counted in real time, so slowed game time cannot stretch the wait.
    After(RealSeconds(kProgressSeconds), [this] { OnScoreUpdated.Raise(); });
}

void Screen_HUDTutorial::AskToGoHome() {
    const Handle<PopupYesNo> question = PopupManager::Instance()->Popups().popupYesNo;
    PopupManager::Instance()->DisplayPopup(question);
    question->Init(
        "returnmainmenuquestion", "areyousuremainmenu", [this] { OnHomeButtonClicked.Raise(); },
        [question] { question->HidePopup(); });
}

}  // namespace VARNOKGameKit
