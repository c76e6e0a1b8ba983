/*
 * Moves the bag through one shared sequence: squash, stretch, then an elastic return to normal
 * size. Falling, opening and clicking differ only in the delay, the length of the wind-up and what
 * happens on release.
 */
#include "progression/chests/views/lootbox_animator.h"

#include "engine/tween/tween.h"

namespace {

constexpr Vec3 kSquashed{1.22f, 0.72f, 1.0f};
constexpr Vec3 kStretched{0.86f, 1.2f, 1.0f};
constexpr float kLandingSeconds = 0.07f;
constexpr float kOpenWindUpSeconds = 0.26f;
constexpr float kClickWindUpSeconds = 0.2f;
constexpr float kStretchSeconds = 0.1f;
constexpr float kSettleSeconds = 0.55f;

}  // namespace

void LootboxAnimator::Fall(float secondsToLanding) {
    image->SetSprite(closed);
    Self().SetLocalScale(kStretched);
    // The bag stays stretched during the delay, which lasts as long as the fall.
    Squash(secondsToLanding, kLandingSeconds);
}

void LootboxAnimator::Open() {
    Squash(0.0f, kOpenWindUpSeconds, [this] { image->SetSprite(opened); });
}

void LootboxAnimator::Click() { Squash(0.0f, kClickWindUpSeconds); }

void LootboxAnimator::Squash(float delay, float windUpSeconds, std::function<void()> onRelease) {
    // A new squash replaces a running one, as two would fight over the scale.
    Tween::KillAll(this);
    TweenSequence(this)
        .Append(Tween::Scale(Self(), kSquashed, windUpSeconds).Delay(delay).OnComplete(std::move(onRelease)))
        .Append(Tween::Scale(Self(), kStretched, kStretchSeconds))
        .Append(Tween::Scale(Self(), 1.0f, kSettleSeconds).Ease(Ease::OutElastic));
}
