/*
 * Keeps the stamina value and animates the gauge around it. A shown change goes through
 * BeginChange, which reveals the gauge and places the white bar, and then sets or slides the
 * slider. When the change is over, stopConsumeTime is stamped; OnFrame waits out the delay and
 * calls EndChange, which lets the white bar catch up and then hides the gauge. Colours follow the
 * slider's displayed value, not the stored stamina.
 */
#include "match/character_hud/character_stamina_hud_bar.h"

#include <limits>

#include "engine/ui/fade_group.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_tween.h"

namespace Volley {
namespace {

// Subtracting infinity from the current time gives minus infinity, so the delay test in OnFrame
// cannot pass until a real time is stored.
constexpr double kStillChanging = std::numeric_limits<double>::infinity();
constexpr float kFadeSeconds = 0.1f;
constexpr float kCatchUpSeconds = 0.5f;
constexpr float kEmptyFlashSeconds = 1.0f;
constexpr float kFlashPulseSeconds = 0.3f;

}  // namespace

void CharacterStaminaHUDBar::OnCreate() {
    staminaSlider = Self().GetInChildren<Slider>();
    staminaSliderGroup = staminaSlider->Self().Get<FadeGroup>();
    staminaSliderGroup->Self().SetActive(false);
    ShowBand(StaminaBarState::Full);
    ResetFlashColors();
}

void CharacterStaminaHUDBar::InitSlider(int max, float current, bool isAlly) {
    maxStamina = max;
    currentStamina = current;
    staminaSlider->SetMax(static_cast<float>(max));
    staminaSlider->SetValue(static_cast<float>(max));
    Self().SetPosition(Flat(Self().Position()) +
                       kUp * (Self().Parent()->Position().y + (isAlly ? allyYOffset : enemyYOffset)));
}

void CharacterStaminaHUDBar::ConsumeStamina(float amount, bool displayHUD) {
    currentStamina -= amount;
    // Landing exactly on zero is an ordinary drop. Only a cost above what is left, such as 15 from
    // 10, flashes the gauge, and it does so even when displayHUD is false.
    if (currentStamina >= 0.0f) return ShowAtOnce(displayHUD);
    currentStamina = 0.0f;
    staminaSlider->SetValue(0.0f);
    DisplayNoEnergyFeedback(kEmptyFlashSeconds);
}

void CharacterStaminaHUDBar::RefillStamina(float amount, bool displayHUD) {
    Refill(amount);
    ShowAtOnce(displayHUD);
}

void CharacterStaminaHUDBar::ConsumeStaminaOnce(float amount, float duration, float delay) {
    if (currentStamina == 0.0f) return DisplayNoEnergyFeedback(kEmptyFlashSeconds);
    // Called before the subtraction so that the white bar marks the old level: spending 30 from 80
    // of 100 leaves it at 0.8 while the slider moves to 50.
    BeginChange(currentStamina);
    currentStamina = std::max(currentStamina - amount, 0.0f);
    SlideTo(duration, delay, true);
}

void CharacterStaminaHUDBar::RefillStaminaOnce(float amount, float duration, float delay) {
    // Refilling comes first here, so the white bar marks the level the slider is about to climb
    // to.
    Refill(amount);
    BeginChange(currentStamina);
    SlideTo(duration, delay, false);
}

void CharacterStaminaHUDBar::Refill(float amount) {
    currentStamina = std::min(currentStamina + amount, static_cast<float>(maxStamina));
}

void CharacterStaminaHUDBar::ShowAtOnce(bool displayHUD) {
    if (displayHUD) BeginChange(currentStamina);
    // A slide still running would overwrite the value set on the next line.
    staminaSliderTween.Kill();
    staminaSlider->SetValue(currentStamina);
    stopConsumeTime = Time::Now();
}

void CharacterStaminaHUDBar::BeginChange(float trailingStamina) {
    // Only the first change of a series places the white bar; later ones leave it there, so it
    // shows the loss of the whole series.
    if (std::exchange(hasStartedConsuming, true)) return;
    EnableSlider();
    Tween::KillAll(whiteStaminaBar);
    whiteStaminaBar->SetFill(Share(trailingStamina));
}

void CharacterStaminaHUDBar::SlideTo(float duration, float delay, bool flashWhenEmpty) {
    stopConsumeTime = kStillChanging;
    staminaSliderTween.Kill();
    // Unscaled, so a slowed game does not slow the gauge.
    staminaSliderTween = UiTween::Value(staminaSlider, currentStamina, duration).Delay(delay).Unscaled();
    staminaSliderTween.OnComplete([this, flashWhenEmpty] {
        if (flashWhenEmpty && currentStamina == 0.0f) DisplayNoEnergyFeedback(kEmptyFlashSeconds);
        stopConsumeTime = Time::Now();
    });
}

void CharacterStaminaHUDBar::DisplayNoEnergyFeedback(float displayDuration) {
    BeginChange(0.0f);
    stopConsumeTime = kStillChanging;
    ResetFlashColors();
    // One second gives 3.33, rounded to 3 pulses; a very short duration still gets one.
    const int pulses = std::max(1, RoundToInt(displayDuration / kFlashPulseSeconds));
    UiTween::Tint(staminaIcon, noStaminaColor, kFlashPulseSeconds).Loops(pulses).Unscaled();
    UiTween::Tint(bgImage, noStaminaColor, kFlashPulseSeconds).Loops(pulses).Unscaled().OnComplete([this] {
        // If a slide is still running, its own completion stamps the time instead.
        if (!staminaSliderTween.IsAlive()) stopConsumeTime = Time::Now();
        ResetFlashColors();
    });
}

void CharacterStaminaHUDBar::ResetFlashColors() {
    // The tints are killed before the colours are set, since a live one would go on changing them.
    Tween::KillAll(staminaIcon);
    Tween::KillAll(bgImage);
    bgImage->color = bgNormalStaminaColor;
    staminaIcon->color = BandColor();
}

void CharacterStaminaHUDBar::OnFrame() {
    if (!hasStartedConsuming) return;
    // EndChange clears the flag tested above, so it runs once per series, and the band is still
    // updated in this last frame.
    if (Time::Now() - stopConsumeTime > delayToEndConsume) EndChange();
    const float share = Share(staminaSlider->Value());
    // Both comparisons are strict: with the default thresholds a share of 0.5 is still Full, 0.25
    // is Mid, and only less than that is Low.
    const auto aboveLow = share < midStaminaThreshold ? StaminaBarState::Mid : StaminaBarState::Full;
    const auto band = share < lowStaminaThreshold ? StaminaBarState::Low : aboveLow;
    if (band != staminaBarState) ShowBand(band);
}

// A new change kills the catch-up, and the hiding with it.
void CharacterStaminaHUDBar::EndChange() {
    hasStartedConsuming = false;
    UiTween::Fill(whiteStaminaBar, Share(currentStamina), kCatchUpSeconds).Unscaled().OnComplete([this] {
        DisableSlider();
    });
}

void CharacterStaminaHUDBar::ShowBand(StaminaBarState band) {
    // Stored first because BandColor reads it.
    staminaBarState = band;
    staminaSlider->fill->Self().Get<Image>()->color = staminaIcon->color = BandColor();
}

Color CharacterStaminaHUDBar::BandColor() const {
    if (staminaBarState == StaminaBarState::Low) return lowStaminaColor;
    return staminaBarState == StaminaBarState::Mid ? midStaminaColor : fullStaminaColor;
}

void CharacterStaminaHUDBar::EnableSlider() {
    if (std::exchange(isEnabled, true)) return;
    // Stops a fade-out in progress, whose completion would deactivate the group again.
    Tween::KillAll(staminaSliderGroup);
    staminaSliderGroup->Self().SetActive(true);
    UiTween::Fade(staminaSliderGroup, 1.0f, kFadeSeconds).From(0.0f).Unscaled();
}

void CharacterStaminaHUDBar::DisableSlider() {
    // A repeated call returns here, so a fade already running is not restarted.
    if (!std::exchange(isEnabled, false)) return;
    Tween::KillAll(staminaSliderGroup);
    UiTween::Fade(staminaSliderGroup, 0.0f, kFadeSeconds).Unscaled().OnComplete([this] {
        staminaSliderGroup->Self().SetActive(false);
    });
}

}  // namespace Volley
