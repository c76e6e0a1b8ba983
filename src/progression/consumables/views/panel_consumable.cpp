/*
 * Runs the look of the booster button: the count, the cool-down ring with its seconds, and the
 * fades. It spends nothing itself; UseBooster reads the count from the profile, so the booster has
 * to be spent before it is called.
 */
#include "progression/consumables/views/panel_consumable.h"

#include "engine/ui/ui_tween.h"
#include "kit/save/save_manager.h"
#include "kit/ui/view_helpers.h"
#include "progression/consumables/consumables_manager.h"

namespace Volley {
namespace {

constexpr float kFadeSeconds = 0.2f;

}  // namespace

void PanelConsumable::ResetPanel() {
    StopRoutines();
    Tween::KillAll(canvasGroup);
    canvasGroup->alpha = 1.0f;
    canvasGroup->catchesPointer = true;
    ShowCooling(false);
    SetText(txtConsumableCount, SaveManager::currentSave->staminaConsumableCount);
}

void PanelConsumable::UseBooster() {
    const ConsumablesManager& boosters = *ConsumablesManager::Instance();
    SetText(txtConsumableCount, SaveManager::currentSave->staminaConsumableCount);
    // Stops a countdown still under way, or two routines would write the same ring and label.
    cooldown.Stop();
    cooldown = StartRoutine(ShowCooldown(boosters.BoosterCooldown()));
    boosterEffect->Play();
    if (!boosters.CanUseBooster()) After(Seconds(boosters.BoosterCooldown()), [this] { FadeOutAndDisable(); });
}

Routine PanelConsumable::ShowCooldown(float seconds) {
    ShowCooling(true);
    // With 3 seconds in all and 2.4 left, the ring is 0.8 full and the label says 3. Rounding up
    // means 0 is never shown, and a cool-down of 0 skips the loop and so the division.
    for (float left = seconds; left > 0.0f; left -= Time::Delta()) {
        imgCircleFilled->SetFill(left / seconds);
        SetText(txtSecondCount, static_cast<int>(std::ceil(left)));
        co_await NextFrame();
    }
    ShowCooling(false);
}

void PanelConsumable::ShowCooling(bool cooling) {
    loadingT->SetActive(cooling);
    SetShown(imgIcon, !cooling);
}

void PanelConsumable::FadeOutAndDisable() {
    FadeOut();
    After(Seconds(kFadeSeconds), [this] { Self().SetActive(false); });
}

void PanelConsumable::FadeTo(float alpha) {
    if (!IsLive()) return;
    canvasGroup->catchesPointer = alpha > 0.0f;
    // An older fade would go on writing alpha against the new one.
    Tween::KillAll(canvasGroup);
    UiTween::Fade(canvasGroup, alpha, kFadeSeconds);
}

}  // namespace Volley
