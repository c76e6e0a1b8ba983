/*
 * Arms one-gesture lessons on match events. Init subscribes to a side's events, and the handler
 * that fires asks TutorialManager to wait, stop time and call Display. Display puts up the hint
 * and calls AwaitSwipe; the first input that is not a tap then resumes time and calls OnSwipe. The
 * match handlers unsubscribe as they run, so a lesson is given once per Init.
 */
#include "menus/tutorial/short_tutorials.h"

#include "match/block/block.h"
#include "match/court/court_side.h"
#include "match/hud/screen_hud.h"
#include "match/input/character_input.h"
#include "match/player/volley_character.h"
#include "match/referee/game_manager.h"
#include "match/serve/service.h"
#include "menus/navigation/ui_manager.h"
#include "menus/tutorial/tutorial_manager.h"

namespace Volley {
namespace {

constexpr float kSecondsIntoTheJump = 0.5f;
constexpr float kScriptedSpikeZ = -4.0f;

// The pages of the timed serve's hint.
constexpr int kWholeServePage = 0;
constexpr int kTossPage = 1;
constexpr int kSwipePage = 2;

void ShowServeGesture(std::string_view gesture, bool loop) {
    Screen_HUD::Current().SetServiceAnimatorState(gesture);
    Screen_HUD::Current().SetServiceAnimatorLoop(loop);
}

}  // namespace

void ShortTutorial::AwaitSwipe() {
    // The serve lesson switches input off at the toss, so it has to come back on before a swipe
    // can be heard.
    playerSide->Input().SetEnabled(true);
    playerSide->Input().OnInput.Resubscribe(this, &ShortTutorial::OnInput);
}

void ShortTutorial::OnInput() {
    if (playerSide->Input().IsTapInput()) return;
    // A tap returns above and leaves the subscription waiting. A swipe ends it before time
    // resumes, so later input doesn't come here.
    playerSide->Input().OnInput.UnsubscribeAll(this);
    GameManager::Instance()->ResumeTime();
    OnSwipe();
}

bool ShortBlockTutorial::Init(CourtSide& player, CourtSide& opponent) {
    if (!GameManager::BlockEnabled()) return false;
    playerSide = player;
    opponentSide = opponent;
    opponent.OnPreparingToSmash.Subscribe(this, &ShortBlockTutorial::StartBlockTutorial);
    // Held until OnSwipe switches it off again.
    opponent.Input().SetForcedGoodTiming(true);
    player.Players()[0]->Block().SetTutorial();
    return true;
}

void ShortBlockTutorial::StartBlockTutorial(VolleyCharacter& /*character*/, LaunchPtr launchData) {
    opponentSide->OnPreparingToSmash.UnsubscribeAll(this);
    TutorialManager::Instance()->DisplayShortTutorial(*this, kSecondsIntoTheJump);
    // The target takes its x from the ball's highest point: a peak at x = 1.5 gives (1.5, 0, -4).
    opponentSide->Input().SetScriptedInput({launchData->GetHighestPoint().x, 0.0f, kScriptedSpikeZ}, Timing::Good);
}

void ShortBlockTutorial::Display() {
    UIManager::Instance()->DisplayBlockTutorial(true);
    AwaitSwipe();
}

void ShortBlockTutorial::OnSwipe() {
    opponentSide->Input().SetForcedGoodTiming(false);
    UIManager::Instance()->DisplayBlockTutorial(false);
}

bool ShortServiceTutorial::Init(CourtSide& player, CourtSide& opponent) {
    if (!GameManager::TimedServiceEnabled()) return false;
    playerSide = player;
    player.Service().OnServe.Subscribe(this, &ShortServiceTutorial::OnServe);
    player.Service().OnLaunchUp.Subscribe(this, &ShortServiceTutorial::OnLaunchUp);
    player.Service().SetTutorialMode(true);
    opponent.Input().SetScriptedInput({}, Timing::Miss);
    Screen_HUD::Current().SetServiceInstruction(kTossPage);
    return true;
}

void ShortServiceTutorial::OnLaunchUp() {
    playerSide->Service().OnLaunchUp.UnsubscribeAll(this);
    // Input stays off from the toss until Display, so an early swipe is not taken before the hint
    // is up.
    playerSide->Input().SetEnabled(false);
    TutorialManager::Instance()->DisplayShortTutorial(*this, playerSide->Service().Settings().servicePerfectTime);
    UIManager::Instance()->DisplayNewServeTutorial(false);
    Screen_HUD::Current().SetServiceInstruction(kSwipePage);
}

void ShortServiceTutorial::Display() {
    UIManager::Instance()->DisplayNewServeTutorial(true);
    ShowServeGesture("Swipe", false);
    AwaitSwipe();
}

// The first serve ends the lesson: tutorial mode goes off and the instruction returns to the whole
// serve.
void ShortServiceTutorial::OnServe() {
    playerSide->Service().OnServe.UnsubscribeAll(this);
    ShowServeGesture("Tap", true);
    playerSide->Service().SetTutorialMode(false);
    Screen_HUD::Current().SetServiceInstruction(kWholeServePage);
}

}  // namespace Volley
