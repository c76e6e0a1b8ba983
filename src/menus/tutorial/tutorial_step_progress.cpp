/*
 * Shows a lesson's successes as a row of balls. Start replaces the row with as many dull balls as
 * the step's successObjective, and NotifyProgress lights them from first to last.
 */
#include "menus/tutorial/tutorial_step_progress.h"

#include "engine/ui/image.h"
#include "engine/ui/ui_tween.h"

namespace Volley {
namespace {

constexpr float kLightSeconds = 0.25f;
constexpr float kGlowPopSeconds = 0.1f;
constexpr float kGlowHoldSeconds = 0.5f;
constexpr float kGlowFadeSeconds = 1.0f;

}  // namespace

void TutorialUIBall::OnCreate() {
    for (const auto& light : {_enabledIMG, _glowIMG}) light->Self().SetActive(false);
}

bool TutorialUIBall::IsLit() const { return _enabledIMG->Self().IsActive(); }

void TutorialUIBall::EnableBallIMG() {
    _disabledIMG->Self().SetActive(false);
    for (const auto& light : {_enabledIMG, _glowIMG}) light->Self().SetActive(true);
    Tween::Scale(_enabledIMG->Self(), 1.0f, kLightSeconds).From(0.0f).Ease(Ease::OutBack);
    UiTween::Fade(_glowIMG, 1.0f, kLightSeconds).From(0.0f);
    // The glow pops up in 0.1 s, holds for 0.5 s and fades over 1 s, so it is gone about 1.6 s
    // after the ball is lit.
    Tween::Scale(_glowIMG->Self(), 1.0f, kGlowPopSeconds).From(0.0f).Ease(Ease::OutBack).OnComplete([this] {
        UiTween::Fade(_glowIMG, 0.0f, kGlowFadeSeconds).Delay(kGlowHoldSeconds);
    });
}

void TutorialStepProgress::Start(int step) {
    currentProgress = 0;
    // Emptied before the old balls are destroyed, so that no slot refers to one of them.
    slots.clear();
    for (const Handle<Object>& ball : slotsParent->ChildHandles()) ball->Destroy();
    while (std::ssize(slots) < tutoSettings.TutorialSteps().at(step).successObjective) {
        slots.push_back(ballPrefab.Instantiate(slotsParent));
    }
}

void TutorialStepProgress::NotifyProgress() {
    // Once the whole row is lit, or before it has been built, a further call does nothing.
    if (currentProgress < slots.size()) slots[currentProgress++]->EnableBallIMG();
}

}  // namespace Volley
