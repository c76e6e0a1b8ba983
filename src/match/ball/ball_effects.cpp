/*
 * Freezes the ball for a hit stop and drives its shake, glow, trail and flight markers. A stop
 * holds the body still and hooks two handlers to the TimeManager's events; the flag it sets makes
 * the next launch wait until the stop ends. StartFlight then frees the ball and calls
 * ShowFlightLook to pick the trail.
 */
#include "engine/physics/body.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "match/ball/ball.h"
#include "match/ball/ball_gravity.h"
#include "match/ball/ball_trail.h"
#include "match/ball/time_manager.h"
#include "match/player/volley_character.h"
#include "match/timing/target_circle.h"
#include "match/trails/trajectory_display.h"

// The ball's hit stops, and what is shown of a flight.
namespace Volley {
namespace {

constexpr float kSpikeStopDelay = 0.06f;
constexpr float kSpikeStopSeconds = 0.08f;
constexpr float kBlockStopSeconds = 0.2f;

constexpr Vec3 kShakeStrength{0.1f, 0.1f, 0.0f};
constexpr float kShakeSeconds = 1.0f;  // cut short by the end of the stop
constexpr ShakeStyle kShakeStyle{.vibrato = 100, .randomness = 90.0f, .fadeOut = false};

constexpr std::string_view kSmashProperty = "_IsSmash";
constexpr std::string_view kGlowProperty = "_Fresnel_Opacity";
constexpr float kGlowSeconds = 0.1f;
constexpr float kChargeSeconds = 0.04f;

}  // namespace

void Ball::HitStop(VolleyCharacter& character, HitType hitType) {
    HitStop(character, hitType, kSpikeStopDelay, kSpikeStopSeconds);
}

void Ball::BlockHitStop(VolleyCharacter& character) { HitStop(character, HitType::Strong, 0.0f, kBlockStopSeconds); }

void Ball::HitStop(VolleyCharacter& character, HitType hitType, float startDelay, float duration) {
    _hitStopCharacter = character;
    _hitStopType = hitType;
    TimeManager& time = *TimeManager::Instance();
    // With stops switched off, both handlers run at once and _hitStop is not set here, so the
    // launch that follows does not wait on account of this call.
    if (!time.hitStopEnabled) {
        OnHitStopStart();
        return OnHitStopEnd();
    }
    // Both handlers are in place before DoHitStop is called, so a stop with no start delay, as for
    // a block, cannot begin unheard.
    time.OnHitStopStart.Resubscribe(this, &Ball::OnHitStopStart);
    time.OnHitStopEnd.Resubscribe(this, &Ball::OnHitStopEnd);
    // The ball hangs in place from here on, through the start delay too. Release undoes both
    // settings when the flight starts.
    gravity->SetEnabled(false);
    rb->SetKinematic(true);
    _hitStop = true;
    time.DoHitStop(character, startDelay, duration);
}

void Ball::OnHitStopStart() {
    _hitStopCharacter->PlayHitFX(Position(), _hitStopCharacter->HitTransform().Position(), _hitStopType);
    // Each handler unhooks itself, so a later stop that the ball did not ask for does not replay
    // the effects.
    TimeManager::Instance()->OnHitStopStart.Unsubscribe(this, &Ball::OnHitStopStart);
    _shakeTween.Complete();
    _shakeTween = Tween::ShakePosition(renderer->Self(), kShakeStrength, kShakeSeconds, kShakeStyle);
}

void Ball::OnHitStopEnd() {
    _shakeTween.Complete();
    TimeManager::Instance()->OnHitStopEnd.Unsubscribe(this, &Ball::OnHitStopEnd);
}

void Ball::ShowTrajectory(const LaunchPtr& launchData) { trajectoryDisplay->Show(*launchData); }

void Ball::HideTrajectory() { trajectoryDisplay->Hide(); }

void Ball::SetTargetCirclePosition() { targetCircle->SetPosition(targetPos); }

void Ball::ClearEffects() {
    trail->Clear();
    SetSmashLook(false);
}

void Ball::ShowFlightLook() {
    // A counter is a straight flight as well, but its launch type is Block, so it takes its trail
    // from the hit type below.
    if (_isSmash && _launchType == Volley::LaunchType::Smash) {
        renderer->material->SetFloat(kSmashProperty, 1.0f);
        return trail->SetSmash();
    }
    switch (_departure.hitType) {
        case HitType::Normal: return trail->SetNormal();
        case HitType::Strong: return trail->SetAttack();
        case HitType::Smash: return trail->SetSmash();
    }
}

void Ball::SetSmashLook(bool smash) {
    const float value = smash ? 1.0f : 0.0f;
    renderer->material->SetFloat(kSmashProperty, value);
    FadeGlow(value, kGlowSeconds);
}

void Ball::ChargeGlow() { FadeGlow(1.0f, kChargeSeconds); }

void Ball::FadeGlow(float opacity, float seconds) {
    const MaterialPtr material = renderer->material;
    const auto set = [material](float value) { material->SetFloat(kGlowProperty, value); };
    // Two running fades would both write the same property, so the old one goes first. The new
    // fade starts from the present value: one cut off at 0.4 goes on from 0.4 without a jump.
    _glowTween.Kill();
    _glowTween = Tween::Value(this, material->GetFloat(kGlowProperty), opacity, seconds, set).Ease(Ease::OutSine);
}

}  // namespace Volley
