/*
 * Feeds the joystick to the player's character and adds the player's own reactions to being hit,
 * dying and finishing. The stick's two axes become movement on the ground plane, which PlayerWalk
 * reads. Haptics and the level manager are optional: where one is absent, that reaction is left
 * out.
 */
#include "kit/character/main_character.h"

#include "engine/animation/animator.h"
#include "engine/ui/joystick.h"
#include "kit/character/character_anim_params.h"
#include "kit/feedback/haptic_manager.h"
#include "match/referee/level_manager.h"

namespace VARNOKGameKit {

void CharacterInput::OnFrame() {
    // Disabled input reads as zero and not as the last value, so the character stops.
    const Vec2 axes = InputEnabled ? Joystick::AxesOf("Stick") : Vec2();
    _moveInput = {axes.x, 0.0f, axes.y};
}

void MainCharacter::OnCreate() {
    Character::OnCreate();
    Instance = this;
}

void MainCharacter::Hit(int damages) {
    Character::Hit(damages);
    if (const auto haptics = HapticManager::Instance()) haptics->PlaySimpleHaptic();
}

void MainCharacter::Die() {
    Character::Die();
    // Cleared after the base has run, so what the base starts still sees the speed at death.
    SetVelocity({});
    if (const auto haptics = HapticManager::Instance()) haptics->PlayFailHaptic();
    if (const auto level = LevelManager::Instance()) level->NotifyLevelFailed();
}

void MainCharacter::NotifyLevelEnd() {
    StopAbilities();
    SetVelocity({});
    // The walk ability that normally writes this has been stopped, so the running animation would
    // otherwise keep its last speed.
    AnimController()->SetFloat(CharacterAnimParams::FloatParams::NormalizedSpeed, 0.0f);
}

}  // namespace VARNOKGameKit
