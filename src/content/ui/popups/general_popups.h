/*
 * Declares the builders that each put one popup or notice on the given UI layers.
 */
#pragma once

#include "content/ui/ui_layers.h"

namespace Widgets {

void AddSettingsPopup(const UiLayers& ui);
void AddNoInternetPopup(const UiLayers& ui);
void AddYesNoPopup(const UiLayers& ui);
void AddInfoPopup(const UiLayers& ui);
void AddBanner(const UiLayers& ui);
void AddQuickInfo(const UiLayers& ui);

}  // namespace Widgets
