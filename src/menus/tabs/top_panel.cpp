/*
 * Shows the profile's trophies, gold and gems, formatted by UIUtils. A change in one of the three
 * values redraws all three labels, and so does enabling the panel. The subscriptions are made
 * once, at creation.
 */
#include "menus/tabs/top_panel.h"

#include "app/app.h"
#include "kit/save/save_manager.h"
#include "kit/ui/ui_utils.h"
#include "kit/ui/view_helpers.h"

namespace VARNOKGameKit {

void TopPanel::OnCreate() {
    App& app = *App::Instance();
    for (auto* change : {&app.OnGoldValueChanged, &app.OnGemValueChanged, &app.OnTrophyValueChanged}) {
        change->Subscribe(this, &TopPanel::Refresh);
    }
}

void TopPanel::Refresh() {
    const GameSaveData& profile = *SaveManager::currentSave;
    SetText(txtPlayerTrophies, UIUtils::KiloFormat(profile.currentTrophies));
    SetText(txtPlayerMoney, UIUtils::KiloFormat(profile.currentGolds));
    SetText(txtPlayerGems, UIUtils::KiloFormat(profile.currentGems));
}

}  // namespace VARNOKGameKit
