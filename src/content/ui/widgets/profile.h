#pragma once

#include "content/ui/widgets/widget.h"

namespace Widgets {

// An Avatar that shows the player's picture.
Widget PlayerAvatar(Widget parent, float side);

// The player's picture, name and team colour in a row, each of which a tap changes.
Widget ProfileBar(Widget parent);

}  // namespace Widgets
