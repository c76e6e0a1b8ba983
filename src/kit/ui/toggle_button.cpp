/*
 * Keeps one flag and shows one of two objects to match it, flipping both on a press.
 */
#include "kit/ui/toggle_button.h"

#include "kit/sound/sound_manager.h"

namespace VARNOKGameKit {

void ToggleButton::EnableToggle(bool enable) {
    toggleEnabled = enable;
    enabledToogle->SetActive(enable);
    disabledToogle->SetActive(!enable);
}

void ToggleButton::OnPointerDown(const PointerEvent& /*event*/) {
    if (const auto sounds = Volley::SoundManager::Instance()) sounds->PlayOnce("Click");
    EnableToggle(!toggleEnabled);
    // Raised last, so listeners find the flag and both objects already updated.
    OnDown.Raise(toggleEnabled);
}

}  // namespace VARNOKGameKit
