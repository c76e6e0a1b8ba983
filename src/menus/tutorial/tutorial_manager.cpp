/*
 * Drives the guided match from one rally to the next. Service places both sides and starts a
 * rally, which ends in ScoreTutorial or RetryTutorialStep. A success passes through the HUD, whose
 * OnScoreUpdated leads to another serve, coach pages, the next step or the finish. That same event
 * also marks the end of some coach pages, so handlers are attached for one phase and detach
 * themselves when they run.
 */
#include "menus/tutorial/tutorial_manager.h"

#include "kit/save/save_manager.h"
#include "match/ball/ball.h"
#include "match/court/court_side.h"
#include "match/referee/game_manager.h"
#include "match/referee/level_manager.h"
#include "match/serve/service.h"
#include "menus/navigation/ui_manager.h"
#include "menus/tabs/ui_tabs_manager.h"
#include "menus/tutorial/screen_hud_tutorial.h"

namespace Volley {
namespace {

constexpr int kFirstLevelWithShortTutorial = 2;
constexpr float kRetrySeconds = 1.0f;
constexpr int kRalliesBeforeTimingPages = 2;
constexpr int kRalliesBeforeStaminaPages = 1;

GameManager& Referee() { return *GameManager::Instance(); }

Screen_HUDTutorial& Hud() { return *UIManager::Instance()->GameScreens().screenHUDTutorial; }

}  // namespace

void TutorialManager::InitGame() {
    _currentTutorialStep = _currentStepProgress = 0;
    ResetPositions();
}

void TutorialManager::DisplayWelcomeMessage() {
    UIManager::Instance()->DisplayStartTutorial();
    UITabsManager::Instance()->HideTabs();
}

void TutorialManager::StartInGameTutorial() {
    UIManager::Instance()->DisplayGameScreen(Hud());
    Hud().DisplayCoachPassAndAttack();
    if (SaveManager::currentSave->doneTutorial)
        Hud().OnHomeButtonClicked.Resubscribe(this, &TutorialManager::FinishTutorial);
}

void TutorialManager::SetCurrentTutorialStep() {
    _currentStepProgress = 0;
    Service();
}

void TutorialManager::ResetPositions() {
    CourtSide& player = Referee().BottomSide();
    CourtSide& computer = Referee().TopSide();
    // With a stopTimeCount of 2, rallies are guided at progress 0 and 1 and free from 2 on. A
    // failed rally adds no progress, so its retry is guided just as before.
    const bool guided = _currentStepProgress < Step().stopTimeCount;
    if (guided && _currentTutorialStep == TutorialSettings::kDigStep) {
        player.SetDigTutorial();
    } else {
        player.SetTutorial(guided);
    }
    const auto inTurn = [this](const std::vector<Vec3>& places) {
        // Two places are used in the order 0, 1, 0 as progress goes 0, 1, 2. The list must not be
        // empty, since its size is the divisor.
        return places[_currentStepProgress % places.size()];
    };
    computer.SetPositions(Step().adversaryPos, Step().adversaryPos);
    player.SetPositions(inTurn(Step().playerFrontPos), inTurn(Step().playerBackPos));
    computer.Service().SetTutorialAimTarget(inTurn(Step().adversaryAimPos));
    Ball::Instance()->ClearEffects();
    computer.ResetState();
    player.ResetState();
    OnReset.Raise();
}

void TutorialManager::Service() {
    ResetPositions();
    Referee().Service(false);
}

void TutorialManager::EndRally() {
    Referee().TopSide().Idle();
    Referee().BottomSide().Idle();
    // Also makes a hint still waiting in DisplayShortTutorial give up, as it checks IsJudging
    // after its delay.
    Referee().StopJudging();
    // The ball can die while time is still easing to a stop.
    Referee().ResumeTime();
    Hud().HideTutorial();
}

void TutorialManager::ScoreTutorial() {
    Log::Info("Score tutorial");
    ++_currentStepProgress;
    // Comes before SlowDown, because it resumes normal time and would undo the slow motion.
    EndRally();
    Referee().SetServiceTeam(*Referee().TopTeam());
    Referee().SlowDown(Referee().SlowDownDuration());
    Referee().After(RealSeconds(Referee().SlowDownDuration()), [this] {
        Hud().UpdateProgress();
        Hud().OnScoreUpdated.Resubscribe(this, &TutorialManager::OnTutorialProgressUpdated);
    });
}

void TutorialManager::RetryTutorialStep() {
    EndRally();
    Referee().After(RealSeconds(kRetrySeconds), [this] { Service(); });
}

void TutorialManager::OnTutorialProgressUpdated() {
    // Must go first: the timing pages raise OnScoreUpdated again when they end, which would bring
    // control back here.
    Hud().OnScoreUpdated.Unsubscribe(this, &TutorialManager::OnTutorialProgressUpdated);
    if (_currentStepProgress >= Step().successObjective) return NextTutorialStep();
    const auto reached = [this](int step, int rallies) {
        return _currentTutorialStep == step && _currentStepProgress == rallies;
    };
    // Progress is compared for equality, so the pages come up once in a step, after the second
    // success here. With timing switched off, the next rally is served straight away.
    if (reached(TutorialSettings::kPassAndAttackStep, kRalliesBeforeTimingPages) && GameManager::TimingEnabled()) {
        Hud().DisplayCoachTiming0();
    } else if (reached(TutorialSettings::kDigStep, kRalliesBeforeStaminaPages) && GameManager::StaminaEnabled()) {
        Hud().DisplayCoachStamina();
    } else {
        return Service();
    }
    Hud().OnCoachHide.Resubscribe(this, &TutorialManager::OnCoachHide);
}

void TutorialManager::OnCoachHide() {
    Hud().OnCoachHide.Unsubscribe(this, &TutorialManager::OnCoachHide);
    Service();
}

void TutorialManager::NextTutorialStep() {
    const auto stepCount = std::ssize(tutorialSettings.TutorialSteps());
    ++_currentTutorialStep;
    _currentStepProgress = 0;
    Log::Info("Current tutorial step: {} / {}", _currentTutorialStep, stepCount);
    // With two steps, the index goes from 0 to 1 and shows the dive page, then to 2 and finishes.
    // The check stops Step() from being read at 2, where at() would throw.
    if (_currentTutorialStep >= stepCount) return FinishTutorial();
    Hud().DisplayCoachDive();
    // Subscribing after the call is in time, as the event is raised only when the dive page is
    // tapped away.
    Hud().OnScoreUpdated.Resubscribe(this, &TutorialManager::OnTutorialNextStepStarted);
}

void TutorialManager::OnTutorialNextStepStarted() {
    Hud().OnScoreUpdated.Unsubscribe(this, &TutorialManager::OnTutorialNextStepStarted);
    SetCurrentTutorialStep();
}

// The home button can bring this about at any moment, so nothing of the lesson may be left waiting.
void TutorialManager::FinishTutorial() {
    for (Event<>* event : {&Hud().OnHomeButtonClicked, &Hud().OnScoreUpdated, &Hud().OnCoachHide})
        event->UnsubscribeAll(this);
    EndRally();
    // The waits for a retry and for the slow motion were started on the referee. The HUD's own
    // wait may still raise OnScoreUpdated, but this manager no longer listens.
    Referee().StopRoutines();
    LevelManager::Instance()->NotifyLevelCompleted();
}

ShortTutorial* TutorialManager::TryGetShortTutorial(int level) const {
    const int index = level - kFirstLevelWithShortTutorial;
    // Level 2 gives index 0, while level 1 gives -1 and so null. The manager keeps ownership of
    // the tutorial returned.
    return index >= 0 && index < std::ssize(shortTutorials) ? shortTutorials[index].get() : nullptr;
}

void TutorialManager::DisplayShortTutorial(ShortTutorial& tutorial, float delay) {
    Referee().After(RealSeconds(delay), [&tutorial] {
        // The rally may have ended during the delay, and time must not stop then.
        if (!Referee().IsJudging()) return;
        Referee().StopTime(TUTORIAL_STOP_TIME_TRANSITION_DURATION);
        tutorial.Display();
    });
}

}  // namespace Volley
