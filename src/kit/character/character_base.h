#pragma once

#include "kit/prelude.h"

namespace engine {
class Animator;
}

namespace VARNOKGameKit {

class CharacterBody;
class CharacterDeath;

// The root of the kit's generic arcade character: its life, its death and its two ability slots.
class CharacterBase : public Component {
public:
    Handle<CharacterBody> _body;
    Handle<Object> _brain;  // holds the abilities
    float _totalLife = 100.0f;
    int danceCount = 3;

    static inline Event<CharacterBase&> OnDeath;
    Event<> OnDeathInstance;
    Event<> OnHit;

    Handle<CharacterBody> Body() const { return _body; }
    Handle<Object> Brain() const { return _brain; }
    Handle<Animator> AnimController() const { return _animator; }
    float TotalLife() const { return _totalLife; }
    float Life() const { return life; }
    bool IsDead() const { return dead; }

    Vec3 Velocity() const;
    void SetVelocity(Vec3 velocity);
    Vec3 Position() const;
    void SetPosition(Vec3 position);

    // `ability` is a component that is an IAbility. The one that held the slot is stopped.
    void NotifyMovementAbilityStart(Component& ability);
    void NotifySkillAbilityStart(Component& ability);

    virtual void Hit(int damages);
    virtual void Die();
    void StartDancing();

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;

    void StopAbilities();

private:
    Handle<Animator> _animator;
    Handle<Component> currentMovementAbility;
    Handle<Component> currentSkillAbility;
    Handle<CharacterDeath> deathAbility;
    float life = 0.0f;
    bool dead = false;
};

class Character : public CharacterBase {};

}  // namespace VARNOKGameKit
