#pragma once

#include "content/ui/widgets/widget.h"

struct TeamComparison;

// Two sides face to face: the player on the left, the opponent on the right.
namespace Widgets {

// A column with a name and trophies, the parts "Name" and "Trophies", under the avatar that the caller puts in its
// part "Portrait".
Widget Contestant(Widget parent, std::string name, Color side, float portraitSide);

Widget VersusMark(Widget parent, float size);

// Each team's two characters with their five stats, and the arrows between them.
Widget TeamStats(Widget parent, TeamComparison& comparison);

}  // namespace Widgets
