#pragma once

#include "kit/character/character_ability.h"
#include "kit/character/character_base.h"

namespace VARNOKGameKit {

// Kills a character that falls out of the world, and turns a dead one into a ragdoll.
class CharacterDeath : public CharacterAbility<CharacterBase> {
public:
    float yToDie = -5.0f;

    void UpdateAbility() override;
    void Character_NotifyDeath();
    virtual void GoRagdoll();
    // The ragdoll floats and slows to a drift.
    void NotifyWaterCollision(float waterY);

private:
    Routine SlowDown(Vec3 velocity);
};

}  // namespace VARNOKGameKit
