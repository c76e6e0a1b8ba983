/*
 * Starts touches and serves by setting the animator going, then waits for the model's animation
 * event before acting on the ball. A touch stores one hit zone and opens it at that event; when
 * the zone reports the ball, HitBall closes the zones and raises the catch, then the hit. Serves
 * need no zone: their toss and strike are steps hung on the same event, so a step takes itself off
 * before the next one is awaited.
 */
#include "engine/animation/animator.h"
#include "kit/character/character_model.h"
#include "match/ball/ball.h"
#include "match/block/block.h"
#include "match/player/auto_movement.h"
#include "match/player/ball_hit_detection.h"
#include "match/player/volley_character.h"
#include "match/timing/timing_feedback_manager.h"

// A player's touches and serves: each plays a clip, and acts at the clip's animation event.
namespace Volley {
namespace {

constexpr float kTurnAfterTouchDelay = 0.6f;
constexpr int kLowDigAction = 8;

}  // namespace

// Touches and serves share this event, and the steps get no word of which clip raised it. A step
// left subscribed would run again at the next clip's event.
void VolleyCharacter::AwaitAnimationEvent(Step step) { Model().OnAnimationEvent.Resubscribe(this, step); }

void VolleyCharacter::StopAwaiting(Step step) { Model().OnAnimationEvent.Unsubscribe(this, step); }

void VolleyCharacter::Receive() { PlayStanceHit("Receive", *_receiveHitDetection); }

void VolleyCharacter::Pass() { PlayStanceHit(_preparedState, *_passHitDetection); }

void VolleyCharacter::PlayStanceHit(const std::string& stance, BallHitDetection& zone) {
    // Arriving near the destination during the hit would otherwise still call TakeStance.
    _autoMovement->OnNearDestination.Unsubscribe(this, &VolleyCharacter::TakeStance);
    StopTurning();
    GetAnimator().Play(stance + " Hit", kUpperBody);
    ResetRotation(kTurnAfterTouchDelay);
    OpenAtContactFrame(zone);
}

// A refused dig changes nothing, and its callers return before they raise an event. An accepted
// one drops every arrival listener, not just TakeStance, because a new quick move is about to
// begin.
bool VolleyCharacter::BeginDig() {
    if (Model().AnimationLocked()) return false;
    _digging = true;
    _autoMovement->OnNearDestination.Clear();
    _autoMovement->Stop();
    StopTurning();
    return true;
}

void VolleyCharacter::LowDig() {
    if (!BeginDig()) return;
    GetAnimator().Play("UpperEmpty", kUpperBody);
    GetAnimator().SetInt("NextAction", kLowDigAction);
    GetAnimator().SetBool("Locked", true);
    OpenAtContactFrame(*_lowDigHitDetection);
    _autoMovement->QuickDigToPosition(_targetPos, _lowDigHitDetection->Self().LocalPosition());
    OnDig.Raise();
}

void VolleyCharacter::HighDig() {
    if (!BeginDig()) return;
    OnSlide.Raise();
    // Receive supplies the clip, the delayed turn back and the zone; LowDig has to arrange its own
    // clip and zone.
    Receive();
    _autoMovement->QuickDigToPosition(_targetPos, _receiveHitDetection->Self().LocalPosition());
}

void VolleyCharacter::Smash() {
    // Unlike Attack, this gives no new movement order and leaves the other arrival listeners in
    // place.
    _autoMovement->OnNearDestination.Unsubscribe(this, &VolleyCharacter::TakeStance);
    ResetUpperBody();
    GetAnimator().SetTrigger("Spike");
    OpenAtContactFrame(*_smashHitDetection);
    OnSmash.Raise();
}

void VolleyCharacter::Attack(Vec3 attackPosition) {
    _autoMovement->OnNearDestination.Clear();
    StopTurning();
    ResetUpperBody();
    _autoMovement->QuickAttackToPosition(attackPosition, FacingAngles(), Vec3());
    GetAnimator().SetTrigger("Attack");
    GetAnimator().SetBool("Locked", true);
    OpenAtContactFrame(*_attackHitDetection);
}

// Pressing again before the contact frame replaces the touch; it does not add a second one.
void VolleyCharacter::OpenAtContactFrame(BallHitDetection& zone) {
    // One slot, not a queue: Receive and then Pass before the event leaves the pass zone here, and
    // only that one opens.
    _zoneToOpen = zone;
    AwaitAnimationEvent(&VolleyCharacter::OpenZone);
}

void VolleyCharacter::OpenZone() {
    StopAwaiting(&VolleyCharacter::OpenZone);
    _currentHitDetection = _zoneToOpen;
    _currentHitDetection->StartHit();
    _currentHitDetection->OnHit.Resubscribe(this, &VolleyCharacter::HitBall);
}

void VolleyCharacter::CloseZones() {
    StopAwaiting(&VolleyCharacter::OpenZone);
    // _currentHitDetection remembers just the last zone opened, and a second touch can open
    // another while the first is still up, so the whole list is walked, the block's zone included.
    for (const auto& zone : {_receiveHitDetection, _passHitDetection, _attackHitDetection, _smashHitDetection,
                             _lowDigHitDetection, _block->blockDetection}) {
        if (zone->Enabled()) zone->StopHit();
    }
}

// Whatever a second press has begun ends here, or the player would catch its own shot.
void VolleyCharacter::HitBall() {
    CloseZones();
    const Ball& ball = *Ball::Instance();
    // These arguments are read before OnBallHit goes out, so they describe the incoming ball even
    // if a listener of that event launches it again.
    OnCatch.Raise(ball.LaunchData(), glm::length(ball.Velocity()), TimingFeedbackManager::Timing());
    OnBallHit.Raise(*this);
}

void VolleyCharacter::PrepareServe() {
    TakeBall();
    GetAnimator().SetTrigger("PrepareService");
}

void VolleyCharacter::TakeBall() { Ball::Instance()->SetParent(*Model().BallContainer()); }

void VolleyCharacter::Serve(float launchPower) {
    // Kept in a member because the toss comes later, at the first event; the second event then
    // strikes without another press.
    _serviceLaunchPower = launchPower;
    GetAnimator().SetTrigger("Serve");
    AwaitAnimationEvent(&VolleyCharacter::TossForSwipeServe);
}

void VolleyCharacter::TossForSwipeServe() {
    StopAwaiting(&VolleyCharacter::TossForSwipeServe);
    Ball::Instance()->LaunchUp(_serviceLaunchPower);
    AwaitAnimationEvent(&VolleyCharacter::HitServe);
}

// The tap serve pauses after its toss: no strike is awaited until TapHit is called.
void VolleyCharacter::TapServe(float launchPower) {
    _serviceLaunchPower = launchPower;
    GetAnimator().SetTrigger("Serve_TapLaunch");
    AwaitAnimationEvent(&VolleyCharacter::TossForTapServe);
}

void VolleyCharacter::TossForTapServe() {
    StopAwaiting(&VolleyCharacter::TossForTapServe);
    OnLauchUp.Raise();
    Ball::Instance()->LaunchUp(_serviceLaunchPower);
}

void VolleyCharacter::TapHit() {
    GetAnimator().SetTrigger("Serve_TapLaunch");
    AwaitAnimationEvent(&VolleyCharacter::HitServe);
}

// Both kinds of serve end here. No zone took part, so OnBallHit is raised directly, without
// OnCatch or CloseZones.
void VolleyCharacter::HitServe() {
    StopAwaiting(&VolleyCharacter::HitServe);
    OnBallHit.Raise(*this);
    GoToDefendingPosition();
}

}  // namespace Volley
