/*
 * Drives the bar and the number that preview an upgraded stat. Both SetValues overloads start with
 * Prepare, which stops the running tween and sets the range and text. One then slides the bar
 * after a delay and shows the objects when the tween starts; the other does both at once.
 */
#include "kit/ui/stat_display_upgrade.h"

#include "engine/ui/slider.h"
#include "engine/ui/text_label.h"
#include "engine/ui/ui_tween.h"

namespace ChangeThisPlease {

void StatDisplay_Upgrade::SetValues(int upgradeValue, int finalValue, int cap, float startDelay, float transitionTime) {
    Prepare(upgradeValue, finalValue, cap);
    valueTween = UiTween::Value(slider, static_cast<float>(finalValue), transitionTime).Delay(startDelay);
    // The component may be destroyed during the delay, so the callback tests a handle instead of
    // using this directly.
    valueTween.OnStart([self = Handle<StatDisplay_Upgrade>(this)] {
        if (self) self->ShowValue();
    });
}

void StatDisplay_Upgrade::SetValues(int finalValue, int cap) {
    Prepare(finalValue, finalValue, cap);
    slider->SetValue(static_cast<float>(finalValue));
    ShowValue();
}

void StatDisplay_Upgrade::ShowValue() {
    slider->Self().SetActive(true);
    Self().SetActive(true);
}

void StatDisplay_Upgrade::Hide() {
    // Ends the tween before anything is hidden, so that its start callback cannot show the objects
    // again afterwards.
    valueTween.Complete();
    HideValue();
    slider->Self().SetActive(false);
}

void StatDisplay_Upgrade::ResetValue() { slider->SetValue(0.0f); }

void StatDisplay_Upgrade::Prepare(int shownValue, int finalValue, int cap) {
    valueTween.Kill();
    // The range stretches for a value above the cap: 120 with a cap of 100 gives a maximum of 120.
    slider->SetMax(static_cast<float>(std::max(finalValue, cap)));
    tm_upgradeValue->SetText(std::to_string(shownValue));
    tm_upgradeValue->color = slider->normalColor;
}

}  // namespace ChangeThisPlease
