#pragma once

#include "content/ui/widgets/labels.h"

namespace Widgets {

// What a menu screen leaves free for the two bars.
inline constexpr float kTopBarHeight = 170.0f;
inline constexpr float kTabBarHeight = 190.0f;

// Trophies, gold, gems and the settings gear, along the top of a screen's body. Its TopPanel keeps the parts
// "txtPlayerTrophies", "txtPlayerMoney" and "txtPlayerGems" up to date.
Widget TopBar(Widget body);

// The coach, in a pose from images/coach, with something to say. Hidden at first; it slides in when activated.
Widget CoachPage(Widget body, std::string name, std::string_view pose, const Words& speech);

}  // namespace Widgets
