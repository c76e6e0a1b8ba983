#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/fade_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text_label.h"
#include "engine/ui/ui_particles.h"
#include "kit/prelude.h"

namespace Volley {

// The HUD's booster button, with its cool-down. It takes no presses while it is faded out.
class PanelConsumable : public Component {
public:
    Handle<TextLabel> txtSecondCount;
    Handle<Image> imgCircleFilled;
    Handle<Image> imgIcon;
    Handle<TextLabel> txtConsumableCount;
    // Shown during the cool-down.
    Handle<Object> loadingT;
    Handle<UiParticles> boosterEffect;

    // Shows that one has just been spent.
    void UseBooster();
    void ResetPanel();
    void FadeIn() { FadeTo(1.0f); }
    void FadeOut() { FadeTo(0.0f); }
    void FadeOutAndDisable();

private:
    void OnCreate() override { canvasGroup = FadeGroup::Of(Self()); }
    void OnEnable() override { ResetPanel(); }

    Routine ShowCooldown(float seconds);
    void ShowCooling(bool cooling);
    void FadeTo(float alpha);

    Handle<FadeGroup> canvasGroup;
    RoutineHandle cooldown;
};

}  // namespace Volley
