/*
 * Takes a popup from hidden to shown and back, guarded by two flags against repeated calls.
 * Showing tints the backdrop, activates the object, starts the intro and raises OnDisplay. Hiding
 * deactivates the object when the outro ends, or at once without a transition player. The close
 * button is subscribed between showing and hiding, the background button while the component is
 * enabled.
 */
#include "kit/ui/popup.h"

#include <algorithm>

#include "engine/scene/scenes.h"
#include "engine/ui/graphic.h"
#include "engine/ui/transition_player.h"
#include "kit/ui/ui_button.h"
#include "progression/chests/chests_manager.h"

namespace VARNOKGameKit {

void Popup::DisplayPopup() {
    if (isDisplayed) return;
    Log::Info("Showing {}", Self().name);
    if (backdrop) {
        // Taken once, so that the full alpha used over another popup is not mistaken for the tint
        // next time.
        if (!backdropTint) backdropTint = backdrop->color;
        backdrop->color = OverAnother() ? backdropTint->WithAlpha(1.0f) : *backdropTint;
    }
    Self().SetActive(true);
    if (transitions) transitions->PlayIntro();
    if (closeButton) closeButton->OnClick.Subscribe(this, &Popup::CloseButton_OnClick);
    OnDisplay.Raise();
    isDisplayed = true;
}

void Popup::HidePopup() {
    // The exchange marks the hide as begun, so a nested call made while OnHide is raised returns
    // here.
    if (!isDisplayed || std::exchange(isHiding, true)) return;
    if (const auto chests = ChestsManager::Instance()) chests->ChestIsOpening = false;
    if (closeButton) closeButton->OnClick.Unsubscribe(this, &Popup::CloseButton_OnClick);
    if (transitions) {
        transitions->PlayOutro([this] { Self().SetActive(false); });
    } else {
        Self().SetActive(false);
    }
    OnHide.Raise();
    isDisplayed = isHiding = false;
}

bool Popup::OverAnother() const {
    return std::ranges::any_of(Scenes::FindAll<Popup>(), [this](const Handle<Popup>& popup) {
        // The flag alone is not enough: a displayed popup under an inactive parent covers nothing.
        return popup.Get() != this && popup->IsDisplayed() && popup->Self().IsActiveInHierarchy();
    });
}

void Popup::OnCreate() { transitions = Self().Get<TransitionPlayer>(); }

void Popup::OnEnable() {
    if (btn_Background) btn_Background->OnClick.Subscribe(this, &Popup::CloseButton_OnClick);
}

void Popup::OnDisable() {
    if (btn_Background) btn_Background->OnClick.Unsubscribe(this, &Popup::CloseButton_OnClick);
}

}  // namespace VARNOKGameKit
