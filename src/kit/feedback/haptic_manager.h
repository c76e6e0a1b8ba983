#pragma once

#include "kit/singleton.h"
#include "services/device/haptics.h"

namespace VARNOKGameKit {

// Plays the device's haptic presets, unless the player has turned vibrations off.
class HapticManager : public Singleton<HapticManager> {
public:
    // Game seconds between the pulses of a continuous haptic.
    float continiousHapticDeltaTime = 0.1f;

    // Also saves the profile, whose own flag the caller sets.
    void EnabledHaptic(bool enable);

    void PlaySimpleHaptic() const { Play(services::HapticPreset::LightImpact); }
    void PlaySuccessHaptic() const { Play(services::HapticPreset::Success); }
    void PlayFailHaptic() const { Play(services::HapticPreset::Failure); }
    void PlaySelectionHaptic() const { Play(services::HapticPreset::Selection); }

    // The presets have a fixed feel, so neither value changes it.
    void StartContinuousHaptic(float intensity, float sharpness);
    void StopContinuousHaptic();

protected:
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    void Play(services::HapticPreset preset) const;

    bool isContinuousHapticStarted = false;
    bool hapticEnabled = true;
    float lastHapticElapsedTime = 0.0f;
};

}  // namespace VARNOKGameKit
