#pragma once

#include "content/ui/ui_layers.h"

void AddHudScreen(const Widgets::UiLayers& ui);

// A hand that acts out a gesture, "Tap" or "Swipe". Converts to its GestureHint.
Widgets::Widget GestureHand(Widgets::Widget parent, std::string_view gesture);
// A hidden view with that hand and a caption under it.
Widgets::Widget GestureHintView(Widgets::Widget body, std::string name, std::string_view gesture, const char* caption);
