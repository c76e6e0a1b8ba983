#pragma once

#include "content/ui/ui_layers.h"
#include "content/ui/widgets.h"

namespace Volley {
class UpgradePanel;
}

namespace Widgets {

void AddStartScreen(const UiLayers& ui);
void AddLeaguesScreen(const UiLayers& ui);
void AddMatchmakingScreen(const UiLayers& ui);
void AddReconnectScreen(const UiLayers& ui);
void AddEndLevelScreen(const UiLayers& ui);
void AddEndTutorialScreen(const UiLayers& ui);
void AddTabBar(const UiLayers& ui);
void AddCollectionScreen(const UiLayers& ui);
void AddGearStatsPopup(const UiLayers& ui);
// Fills the start screen's shelf in the game without cards.
UpgradePanel& AddUpgradePanel(Widget shelf);

}  // namespace Widgets
