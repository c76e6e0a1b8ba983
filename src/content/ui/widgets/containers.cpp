/*
 * Makes the containers that the other widgets are built in. Box adds a bare child, and the rest
 * start from it, directly or through Layer. Row, Column and Tiles finish with SizedByContent,
 * which picks their width by the kind of parent. The scrolling ones pair a clipped view with a
 * content box that grows with its children.
 */
#include "content/ui/widgets/containers.h"

#include "engine/ui/fit_to_content.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/tile_layout.h"

namespace Widgets {
namespace {

// The content keeps to the view's top or left edge, and grows away from it.
Widget Scroller(Widget parent, std::string name, ScrollAxis axis, float gap) {
    const bool vertical = axis == ScrollAxis::Vertical;
    const Widget view = Layer(parent, std::move(name)).Solid().Clip();
    const Widget content = Box(view, "Content");
    // With the pivot on the starting edge, that edge stays put when FitToContent changes the
    // length; with a centred one the content would grow both ways.
    content.Area().SetPivot(vertical ? Anchor::kTop : Anchor::kLeft);
    if (vertical) {
        // Spanning the two top corners ties the width to the view, and only the height comes from
        // the children. The row below does the same with the axes exchanged.
        content.AsColumn(gap).Span(Anchor::kTopLeft, Anchor::kTopRight).Add<FitToContent>().fitHeight = true;
    } else {
        content.AsRow(gap).Span(Anchor::kBottomLeft, Anchor::kTopLeft).Add<FitToContent>().fitWidth = true;
    }
    ScrollView& scroll = view.Add<ScrollView>();
    scroll.axis = axis;
    scroll.content = content;
    // Returns the view, not the content, so children belong in its "Content" part.
    return view;
}

}  // namespace

Widget Box(Widget parent, std::string name) { return parent.Self().AddChild(std::move(name)); }

Widget Layer(Widget parent, std::string name) { return Box(parent, std::move(name)).Fill(); }

Widget Panel(Widget parent, std::string name, const Shape& look) {
    return Box(parent, std::move(name)).Look(look).Solid();
}

Widget Row(Widget parent, std::string name, float gap) {
    return SizedByContent(Box(parent, std::move(name)).AsRow(gap));
}

Widget Column(Widget parent, std::string name, float gap) {
    return SizedByContent(Box(parent, std::move(name)).AsColumn(gap));
}

Widget Tiles(Widget parent, std::string name, int columns, Vec2 tileSize, Vec2 gap) {
    const Widget widget = Box(parent, std::move(name));
    TileLayout& tiles = widget.Add<TileLayout>();
    tiles.columns = columns;
    tiles.tileSize = tileSize;
    tiles.SetSpacing(gap);
    return SizedByContent(widget);
}

// Has no size of its own and takes up spare room through Flex.
Widget Spacer(Widget parent) { return Box(parent, "Spacer").Size(0.0f).Flex(); }

Widget ScrollColumn(Widget parent, std::string name, float gap) {
    return Scroller(parent, std::move(name), ScrollAxis::Vertical, gap);
}

Widget ScrollRow(Widget parent, std::string name, float gap) {
    return Scroller(parent, std::move(name), ScrollAxis::Horizontal, gap);
}

Widget SizedByContent(Widget widget) {
    widget.Add<FitToContent>().fitHeight = true;
    // The parent is read once, here, so it must exist and already be laid out as a column if it is
    // to be one. In a column the widget is made wide; elsewhere it hugs its content.
    return IsColumn(*widget.Self().Parent()) ? widget.Wide() : widget.Hug();
}

}  // namespace Widgets
