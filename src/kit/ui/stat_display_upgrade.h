#pragma once

#include "engine/tween/tween.h"
#include "kit/prelude.h"

namespace engine {
class Slider;
class TextLabel;
}  // namespace engine

namespace ChangeThisPlease {

// The part of a stat bar that previews an upgrade. Its own object holds the number.
class StatDisplay_Upgrade : public Component {
public:
    Handle<engine::Slider> slider;
    Handle<TextLabel> tm_upgradeValue;

    Handle<engine::Slider> Slider() const { return slider; }

    // Shows the gain, and grows the bar after the delay.
    void SetValues(int upgradeValue, int finalValue, int cap, float startDelay, float transitionTime);
    // Shows the final value at once.
    void SetValues(int finalValue, int cap);
    void ShowValue();
    void HideValue() { Self().SetActive(false); }
    // The bar as well as the number.
    void Hide();
    void ResetValue();

private:
    void Prepare(int shownValue, int finalValue, int cap);

    Tween valueTween;
};

}  // namespace ChangeThisPlease
