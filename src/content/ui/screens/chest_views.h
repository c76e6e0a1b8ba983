#pragma once

#include "content/ui/ui_layers.h"
#include "content/ui/widgets.h"
#include "progression/chests/views/chest_opening_view.h"

namespace Widgets {

// Fills the start screen's shelf with the timer slots, and puts the free chest above its right end.
void AddChestSlots(Widget shelf);
void AddSkipTimerPopup(const UiLayers& ui);
void AddLootboxPopup(const UiLayers& ui);

// The full-screen opening. No scene places it: the popup presents the chests.
Template<ChestOpeningView> ChestOpeningViewTemplate();

// A card of gold or gems; converts to its UICard.
Widget ResourceCard(Widget parent, std::string name, std::string_view picture = {});

}  // namespace Widgets
