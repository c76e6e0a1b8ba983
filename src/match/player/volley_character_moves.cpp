/*
 * Turns movement orders into walking, turning, stances and jumps. Orders that move the player pass
 * through WhenUnlocked, which runs them at once or keeps one for OnFrame to run after the animator
 * unlocks. Prepare and TryPrepareToJump subscribe TakeStance or Jump to OnNearDestination, so the
 * next step comes from arriving. A jump then goes from Jump through the clip's event to StartJump,
 * and from the physics' OnEndMotion to Land. The rotation is shared by a tween and RotateToTarget,
 * and starting one stops the other.
 */
#include "engine/animation/animator.h"
#include "kit/character/character_model.h"
#include "match/ball/ball.h"
#include "match/player/auto_movement.h"
#include "match/player/ball_hit_detection.h"
#include "match/player/character_physics.h"
#include "match/player/rotate_to_target.h"
#include "match/player/volley_character.h"

// How a player gets to the ball: moves, turns, stances and jumps.
namespace Volley {
namespace {

constexpr float kTurnBackSeconds = 0.3f;
constexpr float kTurnAfterJumpDelay = 0.4f;
constexpr const char* kStandingAttack = "Standing Attack";

}  // namespace

void VolleyCharacter::OnFrame() {
    // The conjugate of a unit rotation is its inverse, so this is the velocity in the player's own
    // axes: facing -z and moving at (0, 0, -3) gives Forward 3.
    const Vec3 velocity = glm::conjugate(Self().Rotation()) * _autoMovement->Velocity();
    GetAnimator().SetFloat("Forward", velocity.z);
    GetAnimator().SetFloat("Sideward", velocity.x);
    if (!QueuedAction || Model().AnimationLocked()) return;
    Model().ResetDefending();
    _digging = false;
    // The slot is emptied before the call, so an order that the step itself queues is kept.
    std::exchange(QueuedAction, nullptr)();
}

void VolleyCharacter::WhenUnlocked(std::function<void()> step) {
    if (Model().AnimationLocked()) {
        QueuedAction = std::move(step);
        return;
    }
    // An older waiting order must not run after this newer one.
    QueuedAction = nullptr;
    step();
}

void VolleyCharacter::WalkToPosition(Vec3 target) {
    _targetPos = target;
    _defending = false;
    WhenUnlocked([this, target] { _autoMovement->SetTargetPosition(target, true); });
}

void VolleyCharacter::MoveToPosition(Vec3 target, bool defense, float remainingTime, bool watchBall) {
    ResetUpperBody();
    _targetPos = target;
    _defending = defense;
    // Waiting uses up the time: an order with 2 s left that waits 0.5 s starts with 1.5 s.
    const double deadline = Time::Now() + remainingTime;
    WhenUnlocked([this, target, deadline, watchBall] {
        StartMove(target, static_cast<float>(deadline - Time::Now()), watchBall);
    });
}

void VolleyCharacter::StartMove(Vec3 target, float remainingTime, bool watchBall) {
    _autoMovement->SetTargetPosition(target, false);
    // At 4 m/s, 6 m takes 1.5 s, so with 1 s left the player runs and is not told to watch the
    // ball.
    if (remainingTime < glm::distance(Position(), target) / _autoMovement->MoveSpeed()) {
        _defending = true;
        _autoMovement->Run();
    } else if (watchBall) {
        WatchBall();
    }
}

void VolleyCharacter::MoveBetweenTargets(std::vector<Handle<Object>> targets, float fixedZ) {
    _defending = false;
    WhenUnlocked([this, targets = std::move(targets), fixedZ] { _autoMovement->StayBetweenTargets(targets, fixedZ); });
}

void VolleyCharacter::GoToDefendingPosition() {
    _jumpAttack = false;
    _autoMovement->OnNearDestination.Clear();
    ResetRotation(0.0f);
    ResetUpperBody();
    WalkToPosition(_defensePosition);
}

float VolleyCharacter::GetTimeToTarget(Vec3 target) const {
    return glm::distance(Position(), target) / _autoMovement->MaxSpeed();
}

void VolleyCharacter::WatchBall() {
    _rotationTween.Kill();
    _rotateToTarget->SetTarget(Ball::Instance()->Self());
}

void VolleyCharacter::ResetRotation(float delay) {
    _rotationTween.Kill();
    _rotationTween =
        Tween::Rotate(Self(), Euler(FacingAngles()), kTurnBackSeconds).Delay(delay).OnStart([this] { StopTurning(); });
}

void VolleyCharacter::ResetRotationInstant() {
    _rotationTween.Kill();
    StopTurning();
    Self().SetRotation(Euler(FacingAngles()));
}

Vec3 VolleyCharacter::FacingAngles() const { return {0.0f, _forwardSign > 0.0f ? 0.0f : 180.0f, 0.0f}; }

void VolleyCharacter::StopTurning() { _rotateToTarget->SetEnabled(false); }

void VolleyCharacter::PrepareToReceive() { Prepare(*_receiveHitDetection, "Receive"); }

void VolleyCharacter::PrepareToPass() { Prepare(*_passHitDetection, "Pass"); }

void VolleyCharacter::PrepareToAttack() {
    OnAttackPreparation.Raise();
    _jumpAttack = false;
    ResetRotation(0.0f);
    Model().SetDefending(0.0f);
    Prepare(*_passHitDetection, kStandingAttack);
}

void VolleyCharacter::Prepare(BallHitDetection& zone, std::string state) {
    _currentHitDetection = zone;
    _preparedState = std::move(state);
    _autoMovement->OnNearDestination.Resubscribe(this, &VolleyCharacter::TakeStance);
}

void VolleyCharacter::TakeStance() {
    _autoMovement->OnNearDestination.Unsubscribe(this, &VolleyCharacter::TakeStance);
    GetAnimator().Play(_preparedState + " Prepare", kUpperBody);
    _inPreparedStance = true;
}

void VolleyCharacter::ResetUpperBody() {
    // When no stance was taken, the upper body layer is left alone.
    if (std::exchange(_inPreparedStance, false)) GetAnimator().Play("UpperEmpty", kUpperBody);
}

void VolleyCharacter::PrepareToJump(Vec3 position) {
    _currentHitDetection = _smashHitDetection;
    MoveToPosition(position, false, kAmpleTime, true);
}

bool VolleyCharacter::TryPrepareToJump(const LaunchPtr& launchData) {
    // Taken now, so the queued step acts on the same answer that is returned, even if CanJump
    // changes meanwhile.
    const bool jumping = CanJump;
    if (jumping) _physics->InitJumpMotion(launchData);
    WhenUnlocked([this, launchData, jumping] {
        MoveToPosition(launchData->endPosition, false, launchData->timeToTarget, true);
        if (!jumping) return PrepareToAttack();
        _autoMovement->OnNearDestination.Resubscribe(this, &VolleyCharacter::Jump);
    });
    return jumping;
}

void VolleyCharacter::Jump() {
    _autoMovement->Stop();
    _autoMovement->OnNearDestination.Unsubscribe(this, &VolleyCharacter::Jump);
    // A yaw of 180 degrees negates x and z: a hand at (0.3, 1.8, 0.5) is (-0.3, 1.8, -0.5) from
    // the feet in the world.
    const Vec3 offset = _spikePoint->LocalPosition() * Vec3(_forwardSign, 1.0f, _forwardSign);
    const bool jumps = CanJump && _physics->TryJump(offset);
    OnAttackPreparation.Raise();
    if (!jumps) {
        OnJump.Clear();
        PrepareToAttack();
        // The player has already arrived, so the stance is taken directly instead of waiting for
        // the event.
        return TakeStance();
    }
    _jumpAttack = true;
    // Set before take-off, so that Reset also ends a jump whose animation event has not come.
    _airBorne = true;
    AwaitAnimationEvent(&VolleyCharacter::StartJump);
    OnJump.Raise();
    OnJump.Clear();
    GetAnimator().SetTrigger("Jump");
    ResetRotation(kTurnAfterJumpDelay);
}

void VolleyCharacter::StartJump() {
    StopAwaiting(&VolleyCharacter::StartJump);
    PrepareToLand();
    _physics->StartMotion();
}

void VolleyCharacter::PrepareToLand() {
    _airBorne = true;
    _physics->OnEndMotion.Resubscribe(this, &VolleyCharacter::Land);
}

void VolleyCharacter::Land() {
    _airBorne = false;
    // Ground contact can raise OnEndMotion again, and the trigger must be set once for a jump.
    _physics->OnEndMotion.Unsubscribe(this, &VolleyCharacter::Land);
    GetAnimator().SetTrigger("Land");
}

}  // namespace Volley
