#pragma once

#include "content/ui/widgets/widget.h"
#include "engine/ui/transition_player.h"

// The ways things come, idle and go.
namespace Widgets {

// The widget's player, added if it has none, which plays whenever the widget is activated.
// Enters, on anything beneath it, joins its intro and outro.
TransitionPlayer& Animated(Widget widget);

// Adds the way in to the intro, and the way back out to the outro.
void AddEntrance(TransitionPlayer& player, Object& target, Entrance entrance, float delay = 0.0f);
void AddIdle(TransitionPlayer& player, Object& target, Idle idle);

}  // namespace Widgets
