#pragma once

#include "content/ui/widgets/widget.h"

namespace Widgets {

// Nothing but a rectangle.
Widget Box(Widget parent, std::string name = "Box");
// One that covers its parent, for a view or a page that is shown and hidden as a whole.
Widget Layer(Widget parent, std::string name);
// A surface that presses do not pass through.
Widget Panel(Widget parent, std::string name = "Panel", const Shape& look = Looks::Panel());

// These are as large as their children, except that one inside a column takes the column's width.
Widget Row(Widget parent, std::string name = "Row", float gap = Metrics::kGap);
Widget Column(Widget parent, std::string name = "Column", float gap = Metrics::kGap);
// Children of one size, in rows.
Widget Tiles(Widget parent, std::string name, int columns, Vec2 tileSize, Vec2 gap = Vec2(Metrics::kGap));
// Pushes its neighbours in a row or column apart.
Widget Spacer(Widget parent);

// Converts to its ScrollView. It covers its parent; put the items in its part "Content", a column or a row.
Widget ScrollColumn(Widget parent, std::string name, float gap = Metrics::kGap);
Widget ScrollRow(Widget parent, std::string name, float gap = Metrics::kGap);

// For a new widget with a Measurable: as tall as its content, and as wide as its column or else as its content.
Widget SizedByContent(Widget widget);

}  // namespace Widgets
