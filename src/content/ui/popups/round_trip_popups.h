/*
 * Declares the builders for the name, coin and comparison popups.
 */
#pragma once

namespace Widgets {

struct UiLayers;

void AddNamePopup(const UiLayers& ui);
void AddMoreCoinsPopup(const UiLayers& ui);
void AddComparePopup(const UiLayers& ui);

}  // namespace Widgets
