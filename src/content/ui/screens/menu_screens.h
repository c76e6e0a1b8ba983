#pragma once

#include "content/ui/ui_layers.h"
#include "content/ui/widgets.h"

namespace Widgets {

void AddStartScreen(const UiLayers& ui);
void AddLeaguesScreen(const UiLayers& ui);
void AddMatchmakingScreen(const UiLayers& ui);
void AddReconnectScreen(const UiLayers& ui);
void AddEndLevelScreen(const UiLayers& ui);
void AddEndTutorialScreen(const UiLayers& ui);
void AddTabBar(const UiLayers& ui);

}  // namespace Widgets
