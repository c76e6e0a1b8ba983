/*
 * Turns an input vector into velocity, facing and an animation speed on each update. A derived
 * class fills inputMove before it calls UpdateAbility here, as PlayerWalk does. The velocity
 * follows the input at once, while the animation speed and the rotation ease towards it.
 */
#pragma once

#include "engine/animation/animator.h"
#include "kit/character/character_ability.h"
#include "kit/character/character_anim_params.h"
#include "kit/character/character_body.h"

namespace VARNOKGameKit {

// Moves and turns a character along `inputMove`. Half an input gives a quarter of the speed.
template <class T>
class CharacterWalk : public CharacterAbility<T> {
public:
    float runMaxSpeed = 5.0f;
    float rotationSpeed = 15.0f;
    float animSmoothing = 15.0f;
    Vec3 inputMove{0.0f};

    void StartAbility() override {
        CharacterAbility<T>::StartAbility();
        this->Owner()->AnimController()->SetBool(CharacterAnimParams::BoolParams::IdleStart, false);
    }

    void UpdateAbility() override {
        T& owner = *this->Owner();
        const float currentSpeed = glm::length(inputMove) * runMaxSpeed;
        // The length counts twice, in the vector and in the speed: an input of 0.5 gives 0.5 * 2.5
        // = 1.25 of the 5 at full input.
        owner.SetVelocity(inputMove * currentSpeed);
        animNormalizedSpeed = Lerp(animNormalizedSpeed, glm::length(inputMove), animSmoothing * Time::Delta());
        owner.AnimController()->SetFloat(CharacterAnimParams::FloatParams::NormalizedSpeed, animNormalizedSpeed);
        // Without input there is no direction to look in, so the body keeps its last facing.
        if (Normalized(inputMove) == Vec3(0.0f)) return;
        CharacterBody& body = *owner.Body();
        body.SetRotation(Slerp(body.Rotation(), LookRotation(inputMove), rotationSpeed * Time::Delta()));
    }

private:
    float animNormalizedSpeed = 0.0f;
};

}  // namespace VARNOKGameKit
