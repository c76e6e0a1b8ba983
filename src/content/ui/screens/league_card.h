#pragma once

#include "content/ui/widgets/widget.h"

namespace Widgets {

// Converts to its LeaguePanel.
Widget LeagueCard(Widget parent, std::string name);

}  // namespace Widgets
