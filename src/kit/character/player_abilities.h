#pragma once

#include "kit/character/character_walk.h"
#include "kit/character/main_character.h"

namespace VARNOKGameKit {

// Walks the main character where its joystick points.
class PlayerWalk : public CharacterWalk<MainCharacter> {
public:
    void UpdateAbility() override {
        inputMove = Owner()->PlayerInput()->MoveInput();
        CharacterWalk::UpdateAbility();
    }

    void StopAbility() override {
        CharacterWalk::StopAbility();
        inputMove = Vec3();
    }
};

}  // namespace VARNOKGameKit

// Starting points for a game that is made from the kit: they add nothing to their bases.
namespace ChangeThisPlease {

class PlayerJump : public VARNOKGameKit::CharacterAbility<VARNOKGameKit::MainCharacter> {
public:
    float exempleSettings = 1.0f;
    Handle<VARNOKGameKit::PlayerWalk> walkAbility;
};

class Obstacle : public Component {};

}  // namespace ChangeThisPlease
