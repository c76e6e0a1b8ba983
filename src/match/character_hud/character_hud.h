/*
 * Gives the rest of the match one place to reach a player's floating display. Stamina calls pass
 * straight through to the bar, which keeps the values and decides when to show itself; the icon
 * and the boost pop-up are handled here.
 */
#pragma once

#include "match/character_hud/character_stamina_hud_bar.h"

namespace Volley {

// What floats by a player: its stamina bar, the booster's pop-up and the low-connection icon. It follows the
// player's position but not its turning.
class CharacterHUD : public Component {
public:
    Handle<Object> _owner;
    Handle<CharacterStaminaHUDBar> staminaHUDBar;
    Handle<FadeGroup> staminaBoostGroup;
    Handle<Object> noConnectionIcon;

    void InitStaminaBar(int maxStamina, float currentStamina, bool isAlly) {
        staminaHUDBar->InitSlider(maxStamina, currentStamina, isAlly);
    }
    void ConsumeStamina(float amount, bool displayHUD) { staminaHUDBar->ConsumeStamina(amount, displayHUD); }
    void ConsumeStaminaOnce(float amount, float duration, float delay) {
        staminaHUDBar->ConsumeStaminaOnce(amount, duration, delay);
    }
    void RefillStamina(float amount, bool displayHUD) { staminaHUDBar->RefillStamina(amount, displayHUD); }
    void RefillStaminaOnce(float amount, float duration, float delay) {
        staminaHUDBar->RefillStaminaOnce(amount, duration, delay);
    }
    void DisplayNoEnergyFeedback(float displayDuration) { staminaHUDBar->DisplayNoEnergyFeedback(displayDuration); }
    void EnableStaminaBar() { staminaHUDBar->EnableSlider(); }
    void DisableStaminaBar() { staminaHUDBar->DisableSlider(); }

    void SetLowConnection() { noConnectionIcon->SetActive(true); }
    void DisableLowConnection() { noConnectionIcon->SetActive(false); }
    void DisplayStaminaBoost();

private:
    void OnCreate() override;
    void OnLateFrame() override;

    // Measured in world space at creation, so the display keeps the placement it had beside its
    // owner.
    Vec3 startOffset;
    // The pop-up's resting place in local space. Each boost starts from it, not from wherever an
    // interrupted pop-up stopped.
    Vec3 staminaGroupStartPos;
};

}  // namespace Volley
