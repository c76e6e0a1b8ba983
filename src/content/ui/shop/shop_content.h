#pragma once

#include "content/ui/ui_layers.h"

// The shop, and its outposts on other screens.
namespace Widgets {

void AddShopScreen(const UiLayers& ui);
// The packs, the boosters, the confirmation and the wait for the store.
void AddShopPopups(const UiLayers& ui);
// What flies bought gold and gems to their counters.
void AddRewardAnimator(const UiLayers& ui);

// AdPackDisplayer, for a screen's right edge.
Widget PackBillboards(Widget parent);
// The menu's button, which converts to its count too.
Widget BoosterButton(Widget parent, std::string name);
// PanelConsumable, with the button "btnConsumable". Hidden at first.
Widget BoosterPanel(Widget parent);

}  // namespace Widgets
