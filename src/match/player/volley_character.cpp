/*
 * Wires a player to its components, stores its stats and side, and returns it to a neutral state
 * between actions. Idle is the common ground: it drops subscriptions, the queued order, triggers
 * and flags, and Reset, PlayVictory and PlayDefeat each call it before they set their own
 * animation. Accessors dereference the component handles, so those must be set before use. The
 * model and animator are asked from the skin on each call rather than kept.
 */
#include "match/player/volley_character.h"

#include "engine/animation/animator.h"
#include "engine/effects/particle_emitter.h"
#include "kit/camera/camera_manager.h"
#include "kit/character/character_model.h"
#include "kit/enums/stat_type.h"
#include "kit/particles/particle_manager.h"
#include "kit/sound/sound_manager.h"
#include "match/block/block.h"
#include "match/character_hud/active_circle.h"
#include "match/character_hud/character_hud.h"
#include "match/player/auto_movement.h"
#include "match/player/ball_hit_detection.h"
#include "match/player/character_physics.h"
#include "match/player/rotate_to_target.h"
#include "match/referee/game_manager.h"
#include "match/skins/character_skin.h"

// A player's set-up, its resets and the end of the match.
namespace Volley {

using VARNOKGameKit::CharacterModel;
using VARNOKGameKit::GameManager;

namespace {

constexpr std::array kTriggers{"Land",   "Spike", "Jump",    "PrepareService", "Serve", "Serve_TapLaunch",
                               "Attack", "Block", "EndBlock"};
constexpr std::array kHitParticles{"Hit", "StrongHit", "Smash"};  // by HitType

}  // namespace

AutoMovement& VolleyCharacter::Movement() const { return *_autoMovement; }
Block& VolleyCharacter::Block() const { return *_block; }
CharacterPhysics& VolleyCharacter::Physics() const { return *_physics; }
CharacterHUD& VolleyCharacter::HUD() const { return *_characterHUD; }
CharacterModel& VolleyCharacter::Model() const { return *_characterSkin->CurrentCharacterModel(); }
Animator& VolleyCharacter::GetAnimator() const { return *Model().Animator(); }

BallHitDetection& VolleyCharacter::HitDetection() const {
    // Until an order has chosen a zone, the receive zone stands in, so HitRadius and HitTransform
    // work from the start.
    return _currentHitDetection ? *_currentHitDetection : *_receiveHitDetection;
}

void VolleyCharacter::SetHitDetection(BallHitDetection& zone) { _currentHitDetection = zone; }
float VolleyCharacter::HitRadius() const { return HitDetection().Radius(); }
Object& VolleyCharacter::HitTransform() const { return HitDetection().Self(); }

void VolleyCharacter::InitStats(std::span<const int> stats) {
    const auto stat = [&](StatType type) {
        const auto index = static_cast<size_t>(type);
        return index < stats.size() ? stats[index] : 0;
    };
    _strengthLevel = stat(StatType::Power);
    _speedLevel = stat(StatType::Speed);
    _staminaLevel = stat(StatType::Stamina);
    // With meta off, the block and serve levels keep the values they had, 0 at first.
    if (GameManager::MetaEnabled()) {
        _blockingLevel = stat(StatType::Blocking);
        _serviceLevel = stat(StatType::Service);
    }
    _autoMovement->SetSpeedLevel(_speedLevel);
    OnStatInitialised.Raise();
}

void VolleyCharacter::InitSkin(const std::string& characterID, const std::string& hatName,
                               const std::string& outfitName) {
    _characterSkin->Init(characterID, hatName, outfitName);
}

void VolleyCharacter::SetDefaultSkin() {
    if (GameManager::MetaEnabled()) _characterSkin->AssignDefaultSkin(false);
}

void VolleyCharacter::SetSide(Volley::Side side) {
    _side = side;
    // Any side but Bottom counts as the far one: FacingAngles turns -1 into a yaw of 180 degrees,
    // and Jump mirrors the hand's offset with it.
    _forwardSign = side == Volley::Side::Bottom ? 1.0f : -1.0f;
}

void VolleyCharacter::SetPhysicBonesState(bool state) { Model().SetPhysicBonesState(state); }

void VolleyCharacter::Idle() {
    // Without this, a stance or jump still waiting for the destination would start on a later
    // arrival.
    _autoMovement->OnNearDestination.Clear();
    Model().OnAnimationEvent.Clear();
    _block->EndBlockOpportunity();
    CloseZones();
    Animator& animator = GetAnimator();
    // A trigger that was set but not yet used would otherwise fire a clip after the reset.
    for (const char* trigger : kTriggers) animator.ResetTrigger(trigger);
    animator.SetBool("Locked", false);
    animator.SetInt("NextAction", 0);
    _jumpAttack = false;
    _digging = false;
    StopTurning();
    // OnFrame would run a waiting order as soon as the animator unlocks.
    QueuedAction = nullptr;
    _autoMovement->Stop();
    ResetUpperBody();
}

void VolleyCharacter::Reset() {
    // A jump that the point cut short before its take-off would otherwise never land.
    if (std::exchange(_airBorne, false)) _physics->EndMotion();
    // Idle has to follow EndMotion, whose Land handler may set the "Land" trigger that Idle then
    // resets.
    Idle();
    GetAnimator().Play("MoveTree");
    GetAnimator().Play("UpperEmpty", kUpperBody);
    _activeCircle->Disable();
    ResetRotationInstant();
}

void VolleyCharacter::GoToTargetAndPlayVictory(Vec3 target, int index) {
    _autoMovement->OnNearDestination.Clear();
    StopTurning();
    MoveToPosition(target, false, kAmpleTime, false);
    _autoMovement->Run();
    // PlayVictory calls Idle, which clears this event, so the victory starts once.
    _autoMovement->OnNearDestination.Subscribe(this, [this, index] { PlayVictory(index); });
}

void VolleyCharacter::PlayVictory(int index) {
    Idle();
    // Set after Idle, which switches turning off.
    _rotateToTarget->SetTarget(VARNOKGameKit::CameraManager::Instance()->vCamVictoryPlayer->Self());
    Model().PlayVictoryAnimation(index);
}

void VolleyCharacter::PlayDefeat() {
    Idle();
    Model().PlayDefeatAnimation();
}

void VolleyCharacter::UseBooster() {
    OnBoosterUsed.Raise();
    _characterHUD->DisplayStaminaBoost();
    SoundManager::Instance()->PlayOnce("Boost");
    for (const auto& effect : _staminaBoosterFXs) effect->Play();
}

void VolleyCharacter::PlayHitFX(Vec3 pos1, Vec3 pos2, HitType hitType) {
    // at() throws for a HitType without a name here.
    const char* name = kHitParticles.at(static_cast<size_t>(hitType));
    const auto particle = ParticleManager::Instance()->GetParticle(name, 0.5f * (pos1 + pos2));
    if (particle && hitType != HitType::Normal) particle->Self().SetRotation(LookRotation(-Self().Forward()));
}

}  // namespace Volley
