/*
 * Compares the speed that the animator is stepping at with the speed that the object really covers
 * over the ground. Fast ground movement with hardly any steps counts as a lunge, which is held for
 * a short time. Slow stepping alone raises the stillness.
 */
#include "kit/character/footwork.h"

#include "engine/animation/animator.h"

namespace VARNOKGameKit {
namespace {

constexpr float kStandingSpeed = 0.15f;  // m/s
constexpr float kSteppingSpeed = 0.7f;
constexpr float kLungeSpeed = 4.0f;
constexpr float kLungeSeconds = 0.6f;

}  // namespace

void Footwork::OnFrame() {
    // A paused frame would divide by zero below. The last position stays, so no movement is lost.
    if (Time::Delta() <= 0.0f) return;
    const float stepSpeed = std::hypot(animator->Float("Forward"), animator->Float("Sideward"));
    const float groundSpeed = glm::length(Flat(Self().Position() - lastPosition)) / Time::Delta();
    lastPosition = Self().Position();

    const bool thrown = stepSpeed < kStandingSpeed && groundSpeed > kLungeSpeed;
    // Each thrown frame restarts the full 0.6 s, so the flag outlasts the throw and does not
    // flicker.
    lungeSecondsLeft = thrown ? kLungeSeconds : lungeSecondsLeft - Time::Delta();
    animator->SetFloat("Lunge", lungeSecondsLeft > 0.0f ? 1.0f : 0.0f);
    // The range runs backwards: 0.7 gives 0, 0.425 gives 0.5 and 0.15 gives 1.
    animator->SetFloat("Stillness", InverseLerp(kSteppingSpeed, kStandingSpeed, stepSpeed));
}

}  // namespace VARNOKGameKit
