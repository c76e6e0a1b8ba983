/*
 * Keeps the booster count, and the choice between tutorial and normal layout, up to date while the
 * popup is enabled.
 */
#include "progression/consumables/views/popup_consumables.h"

#include "app/app.h"
#include "kit/save/save_manager.h"
#include "kit/ui/view_helpers.h"

namespace VARNOKGameKit {

void PopupConsumables::OnEnable() {
    Popup::OnEnable();
    // Subscribed only while enabled, since a change heard here ends the tutorial.
    App::Instance()->OnStaminaConsumableValueChanged.Subscribe(this, &PopupConsumables::OnCountChanged);
    Refresh();
}

void PopupConsumables::OnDisable() {
    Popup::OnDisable();
    if (const auto app = App::Instance()) app->OnStaminaConsumableValueChanged.UnsubscribeAll(this);
}

void PopupConsumables::OnCountChanged() {
    // Set before Refresh, which picks the container to show by this flag.
    SaveManager::currentSave->consumablesTutorialDone = true;
    Refresh();
}

void PopupConsumables::Refresh() {
    const GameSaveData& profile = *SaveManager::currentSave;
    SetTerm(_txtTotalCount, "totalnumber", {profile.staminaConsumableCount});
    tutoBottomContainer->SetActive(!profile.consumablesTutorialDone);
    normalBottomContainer->SetActive(profile.consumablesTutorialDone);
}

}  // namespace VARNOKGameKit
