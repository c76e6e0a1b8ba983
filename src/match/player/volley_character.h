#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "engine/tween/tween.h"
#include "kit/enums/side.h"
#include "match/flight/launch_data.h"

namespace engine {
class Animator;
class ParticleEmitter;
}  // namespace engine

namespace VARNOKGameKit {
class CharacterModel;
}

namespace Volley {

class ActiveCircle;
class AutoMovement;
class BallHitDetection;
class Block;
class CharacterHUD;
class CharacterPhysics;
class CharacterSkin;
class RotateToTarget;

// One of the four players. It decides nothing: it turns the court side's orders into movement and animation, and
// reports when the ball is touched. An order plays a clip and leaves its next step to the clip's animation event.
// While the animator is locked, the latest movement order waits.
class VolleyCharacter : public Component {
public:
    static constexpr float kAmpleTime = 100.0f;  // seconds, for a move that need not hurry

    Handle<AutoMovement> _autoMovement;
    Handle<RotateToTarget> _rotateToTarget;
    Handle<Volley::Block> _block;
    Handle<CharacterPhysics> _physics;
    Handle<CharacterSkin> _characterSkin;
    Handle<ActiveCircle> _activeCircle;
    Handle<CharacterHUD> _characterHUD;
    Vec3 optimalTimingPosition{0.0f, 1.4f, 0.5f};  // from the player: where the ball is at the best moment to press
    Handle<BallHitDetection> _receiveHitDetection;
    Handle<BallHitDetection> _passHitDetection;
    Handle<BallHitDetection> _attackHitDetection;
    Handle<BallHitDetection> _smashHitDetection;
    Handle<BallHitDetection> _lowDigHitDetection;
    Handle<Object> _spikePoint;  // a child, at the hand of a spike
    std::vector<Handle<ParticleEmitter>> _staminaBoosterFXs;

    // Stamina takes these away.
    bool CanJump = true;
    bool CanDig = true;
    bool Exhausted = false;

    Event<LaunchPtr, float, Timing> OnCatch;  // the incoming flight, its speed and the grade; before OnBallHit
    Event<> OnDig;                            // a low dig starts
    Event<> OnSlide;                          // a high dig starts
    Event<> OnSmash;
    Event<> OnLauchUp;  // the toss of a tap serve
    Event<> OnJump;     // cleared after each attempt to jump
    Event<> OnAttackPreparation;
    Event<> OnStatInitialised;
    Event<VolleyCharacter&> OnBallHit;  // a touch, or the hit of a serve
    Event<> OnBoosterUsed;

    AutoMovement& Movement() const;
    Volley::Block& Block() const;
    CharacterPhysics& Physics() const;
    CharacterHUD& HUD() const;
    VARNOKGameKit::CharacterModel& Model() const;

    Vec3 Position() const { return Self().Position(); }
    Volley::Side Side() const { return _side; }
    Vec3 TargetPosition() const { return _targetPos; }
    bool JumpAttack() const { return _jumpAttack; }
    bool IsDigging() const { return _digging; }
    bool IsAirBorne() const { return _airBorne; }
    void SetAirBorne(bool airBorne) { _airBorne = airBorne; }
    bool IsDefending() const { return _defending; }
    void SetDefending(bool defending) { _defending = defending; }

    // The zone of the current or the last touch.
    BallHitDetection& HitDetection() const;
    void SetHitDetection(BallHitDetection& zone);
    float HitRadius() const;
    Object& HitTransform() const;

    int StrengthLevel() const { return _strengthLevel; }
    int SpeedLevel() const { return _speedLevel; }
    int StaminaLevel() const { return _staminaLevel; }
    int BlockLevel() const { return _blockingLevel; }
    int ServeLevel() const { return _serviceLevel; }

    // In StatType order; a stat that is missing counts as 0.
    void InitStats(std::span<const int> stats);
    void InitSkin(const std::string& characterID, const std::string& hatName, const std::string& outfitName);
    void SetDefaultSkin();
    void SetSide(Volley::Side side);
    // The home that GoToDefendingPosition walks to. Does not move the player.
    void SetPosition(Vec3 position) { _defensePosition = position; }
    void SetPhysicBonesState(bool state);
    VARNOKGameKit::CharacterModel& GetModel() const { return Model(); }

    void WalkToPosition(Vec3 target);
    // Runs when moving would take longer than `remainingTime`.
    void MoveToPosition(Vec3 target, bool defense, float remainingTime, bool watchBall);
    void MoveBetweenTargets(std::vector<Handle<Object>> targets, float fixedZ);
    void GoToDefendingPosition();
    float GetTimeToTarget(Vec3 target) const;
    void WatchBall();
    void ResetRotation(float delay);
    void ResetRotationInstant();

    // The stances are taken up near the destination.
    void PrepareToReceive();
    void PrepareToPass();
    void PrepareToAttack();
    void PrepareToJump(Vec3 position);
    // Goes to meet a set, in the air if it can. Returns whether the player is allowed to jump.
    bool TryPrepareToJump(const LaunchPtr& launchData);
    void PrepareToLand();

    // Each opens its zone at the clip's contact frame.
    void Receive();
    void Pass();
    void LowDig();
    void HighDig();
    void Smash();
    void Attack(Vec3 attackPosition);

    void PrepareServe();
    void TakeBall();
    void Serve(float launchPower);     // tosses and hits
    void TapServe(float launchPower);  // only tosses
    void TapHit();

    void Idle();
    void Reset();
    void GoToTargetAndPlayVictory(Vec3 target, int index);
    void PlayVictory(int index);
    void PlayDefeat();

    void UseBooster();
    void PlayHitFX(Vec3 pos1, Vec3 pos2, HitType hitType);

private:
    using Step = void (VolleyCharacter::*)();

    static constexpr int kUpperBody = 1;  // the animator's layer

    void OnFrame() override;

    Animator& GetAnimator() const;
    Vec3 FacingAngles() const;
    void WhenUnlocked(std::function<void()> step);
    void StartMove(Vec3 target, float remainingTime, bool watchBall);
    void StopTurning();

    void AwaitAnimationEvent(Step step);
    void StopAwaiting(Step step);

    void Prepare(BallHitDetection& zone, std::string state);
    void TakeStance();
    void ResetUpperBody();
    void Jump();
    void StartJump();
    void Land();

    void PlayStanceHit(const std::string& stance, BallHitDetection& zone);
    bool BeginDig();
    void OpenAtContactFrame(BallHitDetection& zone);
    void OpenZone();
    void CloseZones();
    void HitBall();

    void TossForSwipeServe();
    void TossForTapServe();
    void HitServe();

    Volley::Side _side = Volley::Side::None;
    Handle<BallHitDetection> _currentHitDetection;
    Handle<BallHitDetection> _zoneToOpen;
    float _forwardSign = 1.0f;
    Vec3 _targetPos;
    bool _inPreparedStance = false;
    Vec3 _defensePosition;
    bool _jumpAttack = false;
    bool _airBorne = false;
    bool _digging = false;
    std::string _preparedState;
    std::function<void()> QueuedAction;
    bool _defending = false;
    Tween _rotationTween;
    float _serviceLaunchPower = 3.5f;
    int _strengthLevel = 0;
    int _speedLevel = 0;
    int _staminaLevel = 0;
    int _blockingLevel = 0;
    int _serviceLevel = 0;
};

}  // namespace Volley
