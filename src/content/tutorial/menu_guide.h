#pragma once

#include "content/ui/ui_layers.h"

// The overlay that guides the player through the menus, and its four sequences. After every screen and popup.
void AddMenuGuide(const Widgets::UiLayers& ui);
