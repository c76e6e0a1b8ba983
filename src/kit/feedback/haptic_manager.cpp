/*
 * Passes presets to the device through one gate, the enabled flag, which is read from the save on
 * the first frame. A continuous haptic is imitated by a light pulse at the start and medium pulses
 * on a timer until it is stopped.
 */
#include "kit/feedback/haptic_manager.h"

#include "kit/save/save_manager.h"

namespace VARNOKGameKit {

using services::HapticPreset;

void HapticManager::EnabledHaptic(bool enable) {
    hapticEnabled = enable;
    SaveManager::SaveGame();
}

void HapticManager::StartContinuousHaptic(float /*intensity*/, float /*sharpness*/) {
    // A repeated start is ignored, so callers may call this each frame without resetting the
    // timer.
    if (!hapticEnabled || isContinuousHapticStarted) return;
    isContinuousHapticStarted = true;
    lastHapticElapsedTime = 0.0f;
    Play(HapticPreset::LightImpact);
}

void HapticManager::StopContinuousHaptic() {
    isContinuousHapticStarted = false;
    lastHapticElapsedTime = 0.0f;
}

void HapticManager::OnFirstFrame() { hapticEnabled = SaveManager::currentSave->vibrationsEnabled; }

void HapticManager::OnFrame() {
    if (!isContinuousHapticStarted) return;
    lastHapticElapsedTime += Time::Delta();
    if (lastHapticElapsedTime < continiousHapticDeltaTime) return;
    // The excess is dropped, so gaps round up to whole frames: with 0.03 s frames and a gap of 0.1
    // s, a pulse comes every 0.12 s.
    lastHapticElapsedTime = 0.0f;
    Play(HapticPreset::MediumImpact);
}

void HapticManager::Play(HapticPreset preset) const {
    if (hapticEnabled) services::Haptics::Play(preset);
}

}  // namespace VARNOKGameKit
