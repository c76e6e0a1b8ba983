/*
 * Drives the model through animator parameters and switches its ragdoll, clothing and spring
 * chains. Names that arrive from clips become events for listeners or puffs of sand. The ragdoll
 * setters share one search, which runs anew on each call, so they follow whatever hangs under the
 * model at that moment. From the first frame the ragdoll is kinematic and made of triggers, until
 * a caller releases it.
 */
#include "kit/character/character_model.h"

#include "engine/animation/spring_chain.h"
#include "engine/effects/particle_emitter.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/tween/tween.h"
#include "match/referee/level_manager.h"

namespace VARNOKGameKit {
namespace {

constexpr float kExhaustedDefending = 1.7f;
constexpr int kUpperBodyLayer = 1;
constexpr float kBlockStartWeight = 0.5f;
constexpr float kBlockRiseDelay = 0.1f;
constexpr float kBlockRiseSeconds = 0.1f;

void Hide(Handle<MeshRenderer> renderer) {
    if (renderer) renderer->Self().SetActive(false);
}

void Discard(Handle<MeshRenderer> renderer) {
    if (renderer) renderer->Self().Destroy();
}

// A ball that is held in the hand is under the model too, but is no part of it.
std::vector<Handle<Body>> RagdollOf(const CharacterModel& model) {
    std::vector<Handle<Body>> bodies = model.Self().GetAllInChildren<Body>();
    const Handle<Object> hand = model.BallContainer();
    // With no hand set, nothing is filtered out.
    std::erase_if(bodies, [&](Handle<Body> body) { return hand && body->Self().IsUnder(*hand); });
    return bodies;
}

}  // namespace

void CharacterModel::OnCreate() {
    // The base finds the owner here; without this call Owner() would stay empty.
    CharacterComponent::OnCreate();
    // DisableRootMotionOnEnter returns the model to this position, so it is taken before any
    // animation can move it.
    startLocalPosition = Self().LocalPosition();
}

void CharacterModel::OnFirstFrame() {
    SetRagdollKinematic(true);
    SetRagdollTrigger(true);
}

void CharacterModel::SetExhausted(bool value) {
    _animator->SetBool("Exhausted", value);
    _animator->SetFloat("ExhaustionModifier", value ? exhaustionSpeedModifier : 1.0f);
    // Kept as the resting value, so that a later ResetDefending returns to 1.7 while exhausted and
    // to 1 otherwise.
    _defendingValue = value ? kExhaustedDefending : 1.0f;
    ResetDefending();
}

void CharacterModel::Block() {
    SetBlockDirection(0.0f);
    _animator->SetBool("Locked", true);
    // Captures a copy of the animator handle and not the model, because the tween calls it after
    // Block has returned.
    const auto setWeight = [animator = _animator](float weight) { animator->SetLayerWeight(kUpperBodyLayer, weight); };
    setWeight(kBlockStartWeight);
    // The upper body layer jumps to half weight, holds it for 0.1 s, then rises to full over
    // another 0.1 s, so it is complete 0.2 s after the call.
    Tween::Value(_animator, kBlockStartWeight, 1.0f, kBlockRiseSeconds, setWeight).Delay(kBlockRiseDelay);
    _animator->SetTrigger("Block");
}

void CharacterModel::KickUpSand(Handle<ParticleEmitter> puff) {
    // A missing puff, a missing level or a level with its sand effect off just means no sand.
    const Handle<LevelManager> level = LevelManager::Instance();
    if (puff && level && level->SandFX_Active()) puff->Play();
}

void CharacterModel::OnClipEvent(std::string_view name) {
    if (name == "AnimationEvent") OnAnimationEvent.Raise();
    if (name == "Serve_Start") OnServe.Raise();
    // A serve therefore raises OnServe at its start and OnSmash at its launch. Names that match
    // nothing are ignored.
    if (name == "Serve_Launch" || name == "Smash") OnSmash.Raise();
    if (name == "OnFootstepL") KickUpSand(FX_footstepL);
    if (name == "OnFootstepR") KickUpSand(FX_footstepR);
}

void CharacterModel::DisableAllHatModels() {
    for (const HatRenderer& hat : _hatsRenderer) Hide(hat.Renderer);
}

void CharacterModel::DisableAllOutfitModels() {
    for (const auto& outfit : _outfitRenderers) {
        Hide(outfit.TopRenderer);
        Hide(outfit.BottomRenderer);
    }
}

void CharacterModel::DestroyOtherOutfitModels(int outfitIndex) {
    for (int entry = 0; entry < std::ssize(_outfitRenderers); ++entry) {
        // Outfits count from 1: outfit 2 keeps entry 1 and destroys the rest. An index of 0
        // matches no entry, so every outfit goes. Unlike hiding, this cannot be undone.
        if (entry == outfitIndex - 1) continue;
        Discard(_outfitRenderers[entry].TopRenderer);
        Discard(_outfitRenderers[entry].BottomRenderer);
    }
}

void CharacterModel::SetPhysicBonesState(bool state) {
    for (const Handle<SpringChain> chain : _physicBones) {
        if (!chain) continue;
        chain->SetEnabled(state);
        // Switching off needs no more. A chain that is switched on gets its full weight back and
        // is settled after it is enabled.
        if (!state) continue;
        chain->blendWeight = 1.0f;
        chain->Settle();
    }
}

void CharacterModel::SetRagdollKinematic(bool kinematic) {
    for (const Handle<Body> body : RagdollOf(*this)) body->SetKinematic(kinematic);
}

void CharacterModel::SetRagdollTrigger(bool trigger) {
    for (const Handle<Body> body : RagdollOf(*this)) {
        // A body without a collider on its own object is skipped.
        if (const auto collider = body->Self().Get<engine::Collider>()) collider->isTrigger = trigger;
    }
}

void CharacterModel::SetRagdollVelocity(Vec3 velocity) {
    for (const Handle<Body> body : RagdollOf(*this)) body->SetVelocity(velocity);
}

void CharacterModel::SetRagdollGravity(bool gravity) {
    for (const Handle<Body> body : RagdollOf(*this)) body->usesWorldGravity = gravity;
}

}  // namespace VARNOKGameKit
