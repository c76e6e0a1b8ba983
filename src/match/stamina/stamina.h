#pragma once

#include "match/stamina/stamina_settings.h"

namespace Volley {

class CharacterHUD;

// A player's gauge. Efforts drain it, points and boosters refill it, and at zero the player is exhausted.
class Stamina : public Component {
public:
    StaminaSettings settings;
    StaminaSettings metaSettings;
    Handle<CharacterHUD> hud;
    Handle<VolleyCharacter> character;

    float Current() const { return _currentStamina; }
    float Max() const { return _maxStamina; }

private:
    void OnEnable() override;
    void OnDisable() override;

    const StaminaSettings& InUse() const;

    void OnStatInitialised();
    void OnCatch(LaunchPtr launchData, float shotSpeed, Timing timing);
    float ServeCatchCost(const LaunchData& serve, int level, bool goodTiming) const;
    bool ComesFromOwnSide(const LaunchData& launchData) const;
    void OnRunning(Vec3 delta);
    void OnGameNextStep();
    void OnLevelEnded();
    void OnTutorialReset();

    void ConsumeStamina(float amount);
    void ShowGauge();
    void OnBoosterUsed();
    void RegenStamina(float amount, float duration);
    void SetExhausted(bool exhausted);

    float _currentStamina = 100.0f;
    float _maxStamina = 100.0f;
    float _runningCost = 0.0f;  // owed until the next consumption
    bool _exhausted = false;
    bool _firstRegen = true;
};

}  // namespace Volley
