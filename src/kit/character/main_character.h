#pragma once

#include "kit/character/character_base.h"
#include "kit/character/character_component.h"

namespace VARNOKGameKit {

// Reads the on-screen joystick named "Stick". Not to be confused with a court side's Volley::CharacterInput.
class CharacterInput : public CharacterComponent<CharacterBase> {
public:
    bool InputEnabled = true;

    virtual Vec3 MoveInput() const { return _moveInput; }

protected:
    void OnFrame() override;

private:
    Vec3 _moveInput;
};

// The kit character that the player steers. Its death fails the level.
class MainCharacter : public Character {
public:
    // The last one created.
    static inline Handle<MainCharacter> Instance;

    Handle<CharacterInput> _input;

    Handle<CharacterInput> PlayerInput() const { return _input; }

    void Hit(int damages) override;
    void Die() override;
    void NotifyLevelEnd();

protected:
    void OnCreate() override;
};

}  // namespace VARNOKGameKit
