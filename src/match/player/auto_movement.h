#pragma once

#include <vector>

#include "kit/prelude.h"
#include "match/player/dig_settings.h"

namespace Volley {

// Carries a player to the points that it is sent to. Enabled while a move is under way; lunges are tweens beside it.
class AutoMovement : public Component {
public:
    Handle<Object> _mainBody;
    float _walkSpeed = 3.0f;
    float _increasePerUpgradeLevel = 0.2f;
    float _increasePerUpgradeLevelMeta = 0.04f;
    float _moveSpeed = 5.0f;
    float _runSpeed = 8.0f;
    float _smoothing = 0.1f;
    float _slideSpeed = 6.0f;
    bool _rotateToDestination = false;
    float _rotationSpeed = 100.0f;
    float _nearDestinationDistance = 1.5f;
    bool _lockHorizontal = true;  // a move follows only the target's x
    DigSettings _digSettings;
    bool CanRun = true;

    Event<> OnNearDestination;           // once for each move
    Event<Vec3> OnRunningToDestination;  // the displacement of a frame's running, or of a dig

    Vec3 Velocity() const { return _velocity; }
    float AdditionalSpeed() const { return _speedPerLevel * static_cast<float>(_speedUpgradeLevel); }
    float MoveSpeed() const { return _moveSpeed + AdditionalSpeed(); }
    float RunSpeed() const { return _runSpeed + AdditionalSpeed(); }
    float MaxSpeed() const { return (CanRun ? RunSpeed() : MoveSpeed()) * _speedModifier; }
    float CurrentSpeed() const { return _currentSpeed * _speedModifier; }

    int SpeedLevel() const { return _speedUpgradeLevel; }
    void SetSpeedLevel(int level) { _speedUpgradeLevel = level; }
    void SetSpeedModifier(float value) { _speedModifier = value; }
    void SetDistanceModifier(float value) { _distanceModifier = value; }

    void SetTargetPosition(Vec3 target, bool walk);
    // Keep to the targets' mean x, at a fixed depth.
    void FollowTarget(Handle<Object> target, float fixedZ) { StayBetweenTargets({target}, fixedZ); }
    void StayBetweenTargets(std::vector<Handle<Object>> targets, float fixedZ);
    void Run();  // upgrades the current move
    void Stop();

    // `offset` is the local position of the hit zone that must end at the target.
    Vec3 QuickSlideToPosition(Vec3 targetPosition, float slideSpeed, Vec3 offset);
    void QuickDigToPosition(Vec3 targetPosition, Vec3 offset);
    void QuickAttackToPosition(Vec3 targetPosition, Vec3 rotation, Vec3 offset);

private:
    void OnFirstFrame() override;
    void OnFrame() override;

    void MoveToTarget();
    void MoveBetweenTargets();
    void StepTowards(Vec3 point);
    void TurnAlongVelocity();
    Vec3 PointTowards(Vec3 target, float maxDistance) const;

    Vec3 _target;
    bool _nearTarget = false;
    Vec3 _velocity;
    Quat _baseRot;
    float _speedPerLevel = 0.15f;
    std::vector<Handle<Object>> _multipleTargets;
    float _fixedZ = 0.0f;
    bool _running = false;
    float _speedModifier = 1.0f;
    float _distanceModifier = 1.0f;
    void (AutoMovement::*MovementAction)() = nullptr;
    float _currentSpeed = _moveSpeed;
    int _speedUpgradeLevel = 0;
};

}  // namespace Volley
