/*
 * Walks a court side through guided touches. PauseBefore waits until shortly before the ball
 * reaches its meeting point, then runs the chosen step, which subscribes a guarded input handler
 * and shows a hint, and stops game time. The handler ignores the wrong gesture; on the right one
 * it unsubscribes, resumes time and passes the force to the ordinary input method.
 */
#include "match/court/court_side.h"
#include "match/input/character_input.h"
#include "match/player/volley_character.h"
#include "match/referee/game_manager.h"
#include "menus/navigation/ui_manager.h"

// Guided play: time stops before each touch, until the player makes the right gesture.
namespace Volley {
namespace {

constexpr float kStopSeconds = 0.3f;

}  // namespace

void CourtSide::SetTutorial(bool value) {
    _isTutorial = _isDigTutorial = value;
    // The count check keeps a repeated call from switching off the one player left, who by then
    // fills slot 0.
    if (!isAI || !value || _playerCount == 1) return;
    _playerCount = 1;
    _players[0]->Self().SetActive(false);
    _players[0] = _players[1];
}

void CourtSide::PauseBefore(const LaunchData& flight, float lead, void (CourtSide::*pause)()) {
    _tutorialPause.Stop();
    // A meeting time of 1.2 s and a lead of 0.2 s put the pause 1.0 s after this call.
    _tutorialPause = After(Seconds(flight.optimalTimingTime - lead), [this, pause] {
        (this->*pause)();
        GameManager::Instance()->StopTime(kStopSeconds);
    });
}

void CourtSide::Tutorial_Receive() {
    Input().OnInput.Resubscribe(this, &CourtSide::Input_Receive_Tutorial);
    UIManager& ui = *UIManager::Instance();
    PassSettings().MustDig(TouchDistance()) ? ui.DisplayDigTutorial() : ui.DisplayPassTutorial();
}

void CourtSide::Tutorial_Pass() {
    Input().OnInput.Resubscribe(this, &CourtSide::Input_Pass_Tutorial);
    UIManager::Instance()->DisplayPassTutorial();
}

void CourtSide::Tutorial_Attack() {
    Input().OnInput.Resubscribe(this, &CourtSide::Input_Smash_Tutorial);
    UIManager::Instance()->DisplayAttackTutorial();
}

void CourtSide::Input_Receive_Tutorial(Vec3 force) {
    if (!Input().IsTapInput()) return;
    Input().OnInput.Unsubscribe(this, &CourtSide::Input_Receive_Tutorial);
    Tutorial_OnInput();
    Input_Receive(force);
}

void CourtSide::Input_Pass_Tutorial(Vec3 force) {
    if (!Input().IsTapInput()) return;
    Input().OnInput.Unsubscribe(this, &CourtSide::Input_Pass_Tutorial);
    Tutorial_OnInput();
    Input_Pass(force);
}

void CourtSide::Input_Smash_Tutorial(Vec3 force) {
    // The reverse of the other two handlers: a tap is turned away here, and any other gesture goes
    // through.
    if (Input().IsTapInput()) return;
    Input().OnInput.Unsubscribe(this, &CourtSide::Input_Smash_Tutorial);
    Tutorial_OnInput();
    Input_Attack(force);
}

void CourtSide::Tutorial_OnInput() {
    UIManager::Instance()->HideTutorial();
    GameManager::Instance()->ResumeTime();
}

}  // namespace Volley
