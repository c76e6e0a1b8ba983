#pragma once

#include "content/ui/ui_layers.h"

// On the application object.
void AddTutorialManager(Object& object);

// The tap-to-start screen and the screen of the guided match, and the question before a replay.
void AddTutorialScreens(const Widgets::UiLayers& ui);
