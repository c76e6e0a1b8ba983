#pragma once

#include "content/ui/widgets.h"
#include "menus/navigation/game_screens.h"
#include "menus/popups/game_popups.h"

namespace Widgets {

// What the recipe of a screen or popup builds in, and registers with.
struct UiLayers {
    // Back to front. Within a layer, what is built later lies on top.
    Widget screens;
    // The top panel and the tab bar.
    Widget bars;
    Widget popups;
    // Popups that open over other popups.
    Widget questions;
    // Banners, flying rewards and the guide's overlay.
    Widget notices;

    // Holds UIManager, PopupManager and the scene's other managers.
    Object& managers;
    GameScreens& gameScreens;
    GamePopups& gamePopups;
};

}  // namespace Widgets
