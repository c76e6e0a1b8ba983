/*
 * Moves a player's body in two ways. Ongoing moves store a step in MovementAction, which OnFrame
 * runs until Stop; a move to a point ends itself on arrival, while keeping between targets goes on
 * until another order. Digs and attacks are short tweens that leave MovementAction alone.
 */
#include "match/player/auto_movement.h"

#include "engine/tween/smooth_damp.h"
#include "engine/tween/tween.h"
#include "match/referee/game_manager.h"

namespace Volley {
namespace {

constexpr float kArrivalDistance = 0.01f;
constexpr float kTurningSpeed = 0.5f;  // m/s; a slower body turns back to its rest rotation
constexpr float kDigTurnSeconds = 0.2f;
constexpr float kAttackStep = 0.5f;
constexpr float kAttackStepSpeed = 4.0f;
constexpr float kAttackTurnSeconds = 0.15f;

}  // namespace

void AutoMovement::OnFirstFrame() {
    _speedPerLevel =
        VARNOKGameKit::GameManager::MetaEnabled() ? _increasePerUpgradeLevelMeta : _increasePerUpgradeLevel;
    _baseRot = _mainBody->Rotation();
    // A move ordered before the first frame has already chosen its speed, perhaps a walk.
    if (!MovementAction) _currentSpeed = MoveSpeed();
}

void AutoMovement::OnFrame() {
    if (MovementAction) (this->*MovementAction)();
}

void AutoMovement::SetTargetPosition(Vec3 target, bool walk) {
    _target = target;
    _nearTarget = false;
    // Replaces the speed that Run has set, so Run must come after this call.
    _currentSpeed = walk ? _walkSpeed : MoveSpeed();
    MovementAction = &AutoMovement::MoveToTarget;
    SetEnabled(true);
}

void AutoMovement::StayBetweenTargets(std::vector<Handle<Object>> targets, float fixedZ) {
    // MoveBetweenTargets divides by the number of targets.
    ENSURE(!targets.empty(), "there is nothing to stay between");
    _multipleTargets = std::move(targets);
    _fixedZ = fixedZ;
    _currentSpeed = MoveSpeed();
    MovementAction = &AutoMovement::MoveBetweenTargets;
    SetEnabled(true);
}

void AutoMovement::Run() {
    if (!CanRun) return;
    _running = true;
    _currentSpeed = RunSpeed();
    _rotateToDestination = true;
}

void AutoMovement::Stop() {
    _running = false;
    MovementAction = nullptr;
    // The next move would otherwise start with the speed of this one.
    _velocity = Vec3();
    _rotateToDestination = false;
    _currentSpeed = MoveSpeed();
    SetEnabled(false);
}

void AutoMovement::MoveToTarget() {
    // With the lock on, the body keeps its own depth and only x is left to cover.
    const Vec3 point(_target.x, 0.0f, _lockHorizontal ? _mainBody->Position().z : _target.z);
    StepTowards(point);
    const float distance = glm::distance(_mainBody->Position(), point);
    // Arrival is tested only from the frame after the near event, so that event precedes every
    // stop, even when the move starts at its goal.
    if (_nearTarget) {
        if (distance < kArrivalDistance) Stop();
    } else if (distance < _nearDestinationDistance) {
        OnNearDestination.Raise();
        _nearTarget = true;
    }
    if (_rotateToDestination) TurnAlongVelocity();
}

void AutoMovement::MoveBetweenTargets() {
    float sum = 0.0f;
    for (const Handle<Object>& target : _multipleTargets) sum += target->Position().x;
    // Targets at x -2 and 4 put the body at 1.
    StepTowards({sum / static_cast<float>(_multipleTargets.size()), 0.0f, _fixedZ});
}

void AutoMovement::StepTowards(Vec3 point) {
    const Vec3 from = _mainBody->Position();
    const Vec3 to = SmoothDamp(from, point, _velocity, _smoothing, Time::Delta(), CurrentSpeed());
    // Subscribers still find the body at its old position.
    if (_running) OnRunningToDestination.Raise(to - from);
    _mainBody->SetPosition(to);
}

void AutoMovement::TurnAlongVelocity() {
    // A slow body has no clear heading, so it goes back to the rotation it had on its first frame.
    const Quat wanted = glm::length(_velocity) > kTurningSpeed ? LookRotation(Flat(_velocity)) : _baseRot;
    _mainBody->SetRotation(Slerp(_mainBody->Rotation(), wanted, _rotationSpeed * Time::Delta()));
}

Vec3 AutoMovement::QuickSlideToPosition(Vec3 targetPosition, float slideSpeed, Vec3 offset) {
    const Vec3 from = _mainBody->Position();
    // Stops short by the length of the offset, so that the hit zone and not the body reaches the
    // target. For a target 3 m away and an offset of 1 m, the body slides 2 m, which takes a third
    // of a second at 6 m/s.
    const Vec3 destination = targetPosition - Normalized(Flat(targetPosition - from)) * glm::length(offset);
    Tween::Move(_mainBody, destination, glm::distance(from, destination) / slideSpeed).Ease(Ease::OutQuint);
    return destination;
}

void AutoMovement::QuickDigToPosition(Vec3 targetPosition, Vec3 offset) {
    const Vec3 from = _mainBody->Position();
    const Vec3 point = PointTowards(targetPosition, _digSettings.digMaxTravelDistance * _distanceModifier);
    const Vec3 destination = QuickSlideToPosition(point, _slideSpeed, offset);
    // Taken from the point and not the destination: with the point 0.5 m ahead and an offset of 1
    // m, the body slides 0.5 m backwards but must still face the ball.
    const Vec3 heading = Normalized(Flat(point - from));
    if (heading != Vec3()) Tween::Rotate(_mainBody, LookRotation(heading), kDigTurnSeconds);
    OnRunningToDestination.Raise(destination - from);
}

void AutoMovement::QuickAttackToPosition(Vec3 targetPosition, Vec3 rotation, Vec3 offset) {
    // The step is capped at half a metre before the offset is taken off, and the body turns to the
    // rotation given, not along its path.
    QuickSlideToPosition(PointTowards(Flat(targetPosition), kAttackStep), kAttackStepSpeed, offset);
    Tween::Rotate(_mainBody, Euler(rotation), kAttackTurnSeconds);
}

Vec3 AutoMovement::PointTowards(Vec3 target, float maxDistance) const {
    const Vec3 from = _mainBody->Position();
    // A target 5 m away with a limit of 2 gives a point 2 m along the way. One within the limit is
    // reached in full.
    return from + Normalized(target - from) * std::min(glm::distance(from, target), maxDistance);
}

}  // namespace Volley
