/*
 * Offers two kinds of hit stop: a coroutine that freezes one character, and a chain of tweens that
 * slows the global time scale, holds it and eases it back.
 */
#include "match/ball/time_manager.h"

#include "engine/animation/animator.h"
#include "engine/physics/body.h"
#include "kit/character/character_model.h"
#include "match/player/character_physics.h"
#include "match/player/volley_character.h"

namespace Volley {

void TimeManager::DoHitStop(VolleyCharacter& character, float startDelay, float duration) {
    StartRoutine(Freeze(character, startDelay, duration));
}

Routine TimeManager::Freeze(Handle<VolleyCharacter> character, float startDelay, float duration) {
    const Handle<Animator> animator = character->Model().Animator();
    const Handle<Body> body = character->Physics().Rb();
    co_await Seconds(startDelay);
    OnHitStopStart.Raise();
    animator->speed = 0.0f;
    // Read at the moment of freezing, after the start delay, and given back once the body is
    // dynamic again.
    const Vec3 velocity = body->Velocity();
    body->SetKinematic(true);

    co_await Seconds(duration);
    body->SetKinematic(false);
    body->SetVelocity(velocity);
    animator->speed = 1.0f;
    OnHitStopEnd.Raise();
}

void TimeManager::DoHitstop() {
    const auto speedUp = [this] { EaseTimeScale(1.0f, 0.0f, [this] { OnHitStopEnd.Raise(); }); };
    // With the defaults this takes 0.025 + 0.075 + 0.1 + 0.075 = 0.275 real seconds. The hold uses
    // RealSeconds because slowed game time would stretch it.
    EaseTimeScale(_slowedTimeScale, _hitStopStartDelay,
                  [this, speedUp] { After(RealSeconds(_hitStopDuration), speedUp); });
}

void TimeManager::EaseTimeScale(float scale, float delay, std::function<void()> then) {
    timeTween = Tween::TimeScale(this, scale, _timeScaleTransitionTime).Delay(delay).OnComplete(std::move(then));
}

}  // namespace Volley
