#pragma once

#include "kit/singleton.h"

namespace Volley {

// The stamina booster's tuning, and the spending of one in a match.
class ConsumablesManager : public Singleton<ConsumablesManager> {
public:
    // In game seconds. Only the HUD's panel waits for the cool-down.
    float _boosterCooldown = 3.0f;
    float _boosterDuration = 3.0f;
    int _staminaRegenAmount = 20;

    float BoosterCooldown() const { return _boosterCooldown; }
    float BoosterDuration() const { return _boosterDuration; }
    int StaminaRegenAmount() const { return _staminaRegenAmount; }

    bool CanUseBooster() const;
    // Refills both of the player's characters. The profile is not saved.
    void UseBooster();
};

}  // namespace Volley
