/*
 * Keeps a character's life and the abilities in its movement and skill slots. A starting ability
 * reports here and displaces the slot's holder, and death stops both slots before the death
 * ability is told. Position and velocity are passed through to the body.
 */
#include "kit/character/character_base.h"

#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "engine/physics/body.h"
#include "kit/character/character_anim_params.h"
#include "kit/character/character_body.h"
#include "kit/character/character_death.h"
#include "kit/character/character_model.h"

namespace VARNOKGameKit {
namespace {

// The slot holds a Component, so the cast looks for its IAbility side; when there is none, nothing
// is stopped.
void Stop(Handle<Component> slot) {
    if (auto* ability = dynamic_cast<IAbility*>(slot.Get())) ability->StopAbility();
}

// An ability that takes its own slot again is not stopped.
void Hold(Handle<Component>& slot, Component& ability) {
    if (slot.Get() != &ability) Stop(slot);
    slot = ability;
}

}  // namespace

void CharacterBase::OnCreate() { _animator = _body->Model()->Animator(); }

void CharacterBase::OnFirstFrame() {
    life = _totalLife;
    deathAbility = _brain->GetInChildren<CharacterDeath>();
}

void CharacterBase::OnFrame() {
    if (Input::KeyPressed(Key::G)) Die();
}

Vec3 CharacterBase::Velocity() const { return _body->Rb()->Velocity(); }

void CharacterBase::SetVelocity(Vec3 velocity) { _body->Rb()->SetVelocity(velocity); }

Vec3 CharacterBase::Position() const { return _body->Self().Position(); }

void CharacterBase::SetPosition(Vec3 position) { _body->Self().SetPosition(position); }

void CharacterBase::NotifyMovementAbilityStart(Component& ability) { Hold(currentMovementAbility, ability); }

void CharacterBase::NotifySkillAbilityStart(Component& ability) { Hold(currentSkillAbility, ability); }

void CharacterBase::Hit(int damages) {
    life -= static_cast<float>(damages);
    OnHit.Raise();
    // Life of exactly 0 is death: from 100, hits of 60 and 40 kill.
    if (life <= 0.0f) Die();
}

void CharacterBase::Die() {
    // Listeners run while IsDead is still false and the abilities are not yet stopped.
    OnDeath.Raise(*this);
    OnDeathInstance.Raise();
    dead = true;
    StopAbilities();
    if (deathAbility) deathAbility->Character_NotifyDeath();
}

// The slots keep their handles; a CharacterAbility that has already stopped ignores a second stop.
void CharacterBase::StopAbilities() {
    Stop(currentMovementAbility);
    Stop(currentSkillAbility);
}

void CharacterBase::StartDancing() {
    _animator->rootMotion = true;
    _animator->SetTrigger(CharacterAnimParams::TriggerParams::Dance);
    _animator->SetFloat(CharacterAnimParams::FloatParams::DanceType,
                        static_cast<float>(Random::Game().Int(0, danceCount)));
}

}  // namespace VARNOKGameKit
