/*
 * Animates a hand, a ripple and a streak through a tap or a swipe that repeats each second.
 * OnFrame turns the elapsed time into a progress from 0 to 1 and reads the scale, travel and alpha
 * curves at that point. Play picks the gesture and restarts it.
 */
#include "match/hud/gesture_hint.h"

#include "engine/tween/curve.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_rect.h"

namespace Volley {
namespace {

constexpr float kGestureSeconds = 1.0f;

// Each over one gesture, from 0 to 1.
const Curve kTapScale = Curve::Smooth({{0.1f, 1.0f}, {0.3f, 0.8f}, {0.55f, 1.0f}});
const Curve kSwipeScale = Curve::Smooth({{0.0f, 1.0f}, {0.2f, 0.85f}, {0.65f, 0.85f}, {0.8f, 1.0f}});
// The hand is back at the start by 1.0, so the next round begins without a jump; the streak has
// faded by 0.85, during the return.
const Curve kSwipeTravel = Curve::Smooth({{0.2f, 0.0f}, {0.6f, 1.0f}, {0.78f, 1.0f}, {1.0f, 0.0f}});
const Curve kStreakAlpha = Curve::Linear({{0.2f, 0.0f}, {0.5f, 1.0f}, {0.7f, 1.0f}, {0.85f, 0.0f}});
const Curve kRippleScale = Curve::Linear({{0.25f, 0.2f}, {0.8f, 1.0f}});
const Curve kRippleAlpha = Curve::Linear({{0.24f, 0.0f}, {0.28f, 1.0f}, {0.8f, 0.0f}});

}  // namespace

void GestureHint::Play(std::string_view state) {
    // Any state other than "Swipe" shows a tap.
    swiping_ = state == "Swipe";
    elapsed_ = 0.0f;
}

void GestureHint::OnEnable() {
    elapsed_ = 0.0f;
    streak->Area().SetHeight(swipeLength);
    // Raised by half its length, a streak centred on its position reaches from 0 to swipeLength,
    // the hand's own path.
    streak->Area().SetAnchoredPosition({0.0f, 0.5f * swipeLength});
}

void GestureHint::OnFrame() {
    // Real time keeps the hint moving while game time is stopped.
    elapsed_ += Time::RealDelta();
    if (elapsed_ >= kGestureSeconds) {
        elapsed_ = 0.0f;
        if (alternates_) swiping_ = !swiping_;
    }
    const float progress = elapsed_ / kGestureSeconds;
    hand->Self().SetLocalScale((swiping_ ? kSwipeScale : kTapScale).Evaluate(progress));
    hand->SetShift({0.0f, swiping_ ? swipeLength * kSwipeTravel.Evaluate(progress) : 0.0f});
    streak->color.a = swiping_ ? kStreakAlpha.Evaluate(progress) : 0.0f;
    ripple->color.a = swiping_ ? 0.0f : kRippleAlpha.Evaluate(progress);
    ripple->Self().SetLocalScale(kRippleScale.Evaluate(progress));
}

}  // namespace Volley
