#pragma once

#include "engine/tween/tween.h"
#include "kit/prelude.h"

namespace engine {
class FadeGroup;
class Image;
class Slider;
}  // namespace engine

namespace Volley {

enum class StaminaBarState { Full, Mid, Low };

// A stamina gauge that is shown only while it changes. A white bar trails behind it at the level before the drop.
class CharacterStaminaHUDBar : public Component {
public:
    Handle<Image> whiteStaminaBar;
    Handle<Image> staminaIcon;
    float delayToEndConsume = 0.5f;
    Color fullStaminaColor;
    Color midStaminaColor;
    float midStaminaThreshold = 0.5f;
    Color lowStaminaColor;
    float lowStaminaThreshold = 0.25f;
    float allyYOffset = -0.25f;
    float enemyYOffset = 0.5f;
    Color noStaminaColor{1.0f, 0.0f, 0.0f, 1.0f};
    Color bgNormalStaminaColor;
    Handle<Image> bgImage;

    int MaxStamina() const { return maxStamina; }
    StaminaBarState State() const { return staminaBarState; }
    bool IsShown() const { return isEnabled; }

    void InitSlider(int max, float current, bool isAlly);

    // At once.
    void ConsumeStamina(float amount, bool displayHUD);
    void RefillStamina(float amount, bool displayHUD);
    // Over real seconds, always shown. Consuming nothing just shows the gauge, and flashes it when it is empty.
    void ConsumeStaminaOnce(float amount, float duration, float delay);
    void RefillStaminaOnce(float amount, float duration, float delay);

    void DisplayNoEnergyFeedback(float displayDuration);
    void EnableSlider();
    void DisableSlider();

private:
    void OnCreate() override;
    void OnFrame() override;

    void Refill(float amount);
    void ShowAtOnce(bool displayHUD);
    void BeginChange(float trailingStamina);
    void SlideTo(float duration, float delay, bool flashWhenEmpty);
    void EndChange();
    void ShowBand(StaminaBarState band);
    void ResetFlashColors();
    Color BandColor() const;
    float Share(float stamina) const { return InverseLerp(0.0f, static_cast<float>(maxStamina), stamina); }

    Handle<Slider> staminaSlider;
    Handle<FadeGroup> staminaSliderGroup;
    StaminaBarState staminaBarState = StaminaBarState::Full;
    Tween staminaSliderTween;
    bool isEnabled = false;
    bool hasStartedConsuming = false;
    double stopConsumeTime = 0.0;  // infinite while a change is still playing
    float currentStamina = 0.0f;
    int maxStamina = 0;
};

}  // namespace Volley
