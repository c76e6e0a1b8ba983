/*
 * Gathers what other code needs from a character's visible body: handles to its parts, events
 * raised by its clips, and short calls that write animator parameters. State such as the lock
 * lives in the animator itself, while the model keeps just its starting position and its resting
 * defending value. Callers that want a ragdoll use the four ragdoll setters, which act on all its
 * bodies at once.
 */
#pragma once

#include <vector>

#include "engine/animation/animator.h"
#include "kit/character/character_base.h"
#include "kit/character/character_component.h"

namespace engine {
class Collider;
class MeshRenderer;
class ParticleEmitter;
class SkinnedMeshRenderer;
class SpringChain;
}  // namespace engine

namespace VARNOKGameKit {

// Either may be absent.
struct OutfitRenderers {
    Handle<MeshRenderer> TopRenderer;
    Handle<MeshRenderer> BottomRenderer;
};

// One hat and how the hair gives way to it. The renderer may be empty, in which case hiding the
// hats passes over it.
struct HatRenderer {
    Handle<MeshRenderer> Renderer;
    bool UseHatBlendshape = false;  // squash the hair under this hat
    int HatBlendshapeIndex = 0;
    bool UseDisablePhysicBones = false;
    std::vector<Handle<SpringChain>> PhysicBonesToDisable;
};

// The animated body of a player: steers its animator, relays its clips' events, and holds what it can wear.
class CharacterModel : public CharacterComponent<CharacterBase>, public ClipEventListener {
public:
    // Must be set before use: the calls below go through it without a check.
    Handle<engine::Animator> _animator;
    Handle<engine::Collider> _mainCollider;
    Handle<Object> _hips;
    // Bodies under this object are left out of the ragdoll. It may be empty.
    Handle<Object> _ballContainer;
    Handle<SkinnedMeshRenderer> _hairSmr;
    // Empty entries are allowed and skipped.
    std::vector<Handle<SpringChain>> _physicBones;
    std::vector<VARNOKGameKit::OutfitRenderers> _outfitRenderers;  // outfit n is entry n - 1
    std::vector<HatRenderer> _hatsRenderer;
    // Written to "ExhaustionModifier" while the character is exhausted; otherwise that parameter
    // is 1.
    float exhaustionSpeedModifier = 0.6f;
    Handle<ParticleEmitter> FX_footstepL;
    Handle<ParticleEmitter> FX_footstepR;
    Handle<ParticleEmitter> FX_exhaust;

    // Raised by the clip event "Serve_Start".
    Event<> OnServe;
    // Raised by "Smash" and also by "Serve_Launch", so a listener cannot tell the two apart from
    // the event alone.
    Event<> OnSmash;
    // A clip's moment of action: a take-off, a toss or a contact.
    Event<> OnAnimationEvent;

    Handle<engine::Animator> Animator() const { return _animator; }
    Handle<engine::Collider> Collider() const { return _mainCollider; }
    Handle<Object> Hips() const { return _hips; }
    Handle<Object> BallContainer() const { return _ballContainer; }
    Handle<SkinnedMeshRenderer> Hair_SMR() const { return _hairSmr; }
    Handle<ParticleEmitter> FX_Exhaust() const { return FX_exhaust; }
    const std::vector<VARNOKGameKit::OutfitRenderers>& OutfitRenderers() const { return _outfitRenderers; }
    const std::vector<HatRenderer>& HatsRenderer() const { return _hatsRenderer; }
    Vec3 StartLocalPosition() const { return startLocalPosition; }

    // Read from the animator each time, because its states change the flag too (see SetLocked).
    bool AnimationLocked() const { return _animator->Bool("Locked"); }
    void SetExhausted(bool value);
    void ResetDefending() { SetDefending(_defendingValue); }
    // The value is not remembered: the next ResetDefending or SetExhausted replaces it.
    void SetDefending(float value) { _animator->SetFloat("Defending", value); }
    void JumpBlock() { _animator->SetTrigger("JumpBlock"); }
    void Block();
    void SetBlockDirection(float direction) { _animator->SetFloat("BlockDirection", direction); }
    void EndBlock() { _animator->SetTrigger("EndBlock"); }
    // The index becomes part of the state name, so 2 plays "victory2". The animator needs a state
    // of that name.
    void PlayVictoryAnimation(int index) { _animator->Play("victory" + std::to_string(index)); }
    void PlayDefeatAnimation() { _animator->Play("Idle"); }

    void OnClipEvent(std::string_view name) override;

    void DisableAllHatModels();
    void DisableAllOutfitModels();
    void DestroyOtherOutfitModels(int outfitIndex);
    void SetPhysicBonesState(bool state);

    void SetRagdollKinematic(bool kinematic);
    void SetRagdollTrigger(bool trigger);
    void SetRagdollVelocity(Vec3 velocity);
    void SetRagdollGravity(bool gravity);

protected:
    void OnCreate() override;
    void OnFirstFrame() override;

private:
    static void KickUpSand(Handle<ParticleEmitter> puff);

    Vec3 startLocalPosition{0.0f};
    // What ResetDefending goes back to. SetExhausted is what changes it.
    float _defendingValue = 1.0f;
};

}  // namespace VARNOKGameKit
