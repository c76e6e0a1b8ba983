/*
 * Detaches the display from its player at creation and from then on copies the player's position
 * plus a fixed offset. The stamina boost pop-up runs as two parallel sequences, one moving it and
 * one fading it.
 */
#include "match/character_hud/character_hud.h"

#include "engine/ui/fade_group.h"
#include "engine/ui/ui_tween.h"

namespace Volley {
namespace {

constexpr float kBoostRise = 0.5f;  // metres, up to its place and as far again
constexpr float kBoostRiseSeconds = 1.0f;
constexpr float kBoostFadeSeconds = 0.2f;
constexpr float kBoostFadeInDelay = 0.1f;
constexpr float kBoostShownSeconds = 0.7f;

}  // namespace

void CharacterHUD::OnCreate() {
    // Without a parent the display no longer turns with the player, but it must also follow and
    // destroy itself, which OnLateFrame does.
    Self().SetParent(nullptr);
    startOffset = Self().Position() - _owner->Position();
    staminaGroupStartPos = staminaBoostGroup->Self().LocalPosition();
    DisableLowConnection();
}

void CharacterHUD::OnLateFrame() {
    if (!_owner) return Self().Destroy();
    Self().SetPosition(_owner->Position() + startOffset);
}

void CharacterHUD::DisplayStaminaBoost() {
    const Handle<Object> popUp = staminaBoostGroup->Self();
    popUp->SetActive(true);
    // The movement and the fade have different targets, so both are killed before a repeated boost
    // restarts from the beginning.
    Tween::KillAll(popUp);
    Tween::KillAll(staminaBoostGroup);
    staminaBoostGroup->alpha = 0.0f;
    popUp->SetLocalPosition(staminaGroupStartPos - kUp * kBoostRise);
    TweenSequence(popUp)
        .Append(Tween::LocalMoveY(popUp, staminaGroupStartPos.y, kBoostRiseSeconds).Ease(Ease::OutExpo))
        .Append(Tween::LocalMoveY(popUp, staminaGroupStartPos.y + kBoostRise, kBoostRiseSeconds).Ease(Ease::OutExpo))
        .OnComplete([popUp] { popUp->SetActive(false); });
    // The fade is over after 0.1 + 0.2 + 0.7 + 0.2 = 1.2 seconds, before the two-second rise ends
    // and deactivates the pop-up.
    TweenSequence(staminaBoostGroup)
        .Append(UiTween::Fade(staminaBoostGroup, 1.0f, kBoostFadeSeconds).Delay(kBoostFadeInDelay))
        .Append(UiTween::Fade(staminaBoostGroup, 0.0f, kBoostFadeSeconds).Delay(kBoostShownSeconds));
}

}  // namespace Volley
