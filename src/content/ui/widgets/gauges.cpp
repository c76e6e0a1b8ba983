/*
 * Builds the displays of numbers, in two families. Amount, Counter and Badge hold a label "Text"
 * that other code rewrites. Bar, Meter and Dial start from a dark track: Bar and UnderBar get a
 * Slider through AddSlider, while Meter and Dial have no Slider and leave the image of their part
 * "Fill" to be driven directly.
 */
#include "content/ui/widgets/gauges.h"

#include "content/ui/widgets/containers.h"
#include "content/ui/widgets/labels.h"
#include "content/ui/widgets/motions.h"
#include "content/ui/widgets/pictures.h"
#include "engine/ui/fit_to_content.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"

namespace Widgets {
namespace {

constexpr Insets kInsideOutline = Insets::All(Metrics::kOutline);

Widget Groove(Widget parent, std::string name) {
    return Box(parent, std::move(name)).Look(Looks::Track()).Size(400.0f, 52.0f);
}

// The fill starts out of sight beyond the groove's round end, so that a short one is a sliver and not a lens.
// It is grey, so that its image's colour can change it.
void AddSlider(Widget owner, Widget room, Color color) {
    // Must exceed the radius of the fill's end, at most 26 in a groove 52 high. At a length of 10
    // the fill is 58 wide, and the room's clip hides the 48 with the round end.
    constexpr float kTuckedIn = 48.0f;
    const Shape look{.radius = Shape::kRound,
                     .top = kWhite,
                     .bottom = kWhite.Shaded(0.97f),
                     .lip = 5.0f,
                     .lipColor = kWhite.Shaded(0.78f)};
    const Widget length = Box(room.Clip(Shape::kRound, -1.0f), "Length");
    const Widget fill = Box(length, "Fill").Look(look).Tint(color).Fill({.left = -kTuckedIn});
    Box(fill, "Gleam")
        .Look(Looks::Flat(kWhite.WithAlpha(0.35f), Shape::kRound))
        .Span({0.0f, 0.58f}, {1.0f, 0.86f}, {.right = 12.0f});
    Slider& slider = owner.Add<Slider>();
    // The slider drives Length and not Fill, so the tuck on the left and the gleam keep their
    // insets at any value.
    slider.fill = length;
    // The same colour as the tint above, so that the slider's normal colour agrees with what is
    // shown at first.
    slider.normalColor = color;
}

}  // namespace

Widget Amount(Widget parent, std::string name, std::string_view icon, const TextStyle& style) {
    // Gap and icon follow the text size: at 50 the icon is 67.5 wide and the gap 9.
    const float em = style.format.size;
    const Widget row = Row(parent, std::move(name), em * 0.18f);
    if (!icon.empty()) Icon(row, icon, em * 1.35f);
    Label(row, "Text", Verbatim("0"), style);
    return row;
}

Widget Counter(Widget parent, std::string name, std::string_view icon) {
    const Widget counter = Box(parent, std::move(name)).Size(270.0f, 96.0f);
    // The pill starts 30 in, so the icon, 96 wide from the left edge, hangs over its end. The text
    // starts at 100, just clear of the icon.
    Box(counter, "Pill").Look(Looks::Pill()).Fill({30.0f, 12.0f, 0.0f, 12.0f});
    Icon(counter, icon, 96.0f).At(Anchor::kLeft);
    Label(counter, "Text", Verbatim("0")).Fill({100.0f, 14.0f, 24.0f, 12.0f});
    return counter;
}

Widget Badge(Widget parent, std::string name, Color color) {
    constexpr float kSide = 64.0f;
    const Widget badge = Box(parent, std::move(name)).Size(kSide).AsRow().Pad({16.0f, 6.0f, 16.0f, 0.0f});
    FitToContent& fit = badge.Look(Looks::Plate(color, Shape::kRound)).Add<FitToContent>();
    fit.fitWidth = true;
    // The side paddings of 16 leave 32 for the digits. Up to that the badge stays a circle of 64,
    // and a wider count stretches it sideways into a pill.
    fit.minSize.x = kSide;
    Label(badge, "Text", Verbatim("0"), Styles::kSmall);
    // Assigns the whole intro and adds no outro, so the badge has no motion for leaving.
    Animated(badge).intro = {{badge, {.scale = 0.0f}, {}, 0.3f, Ease::OutBack}};
    return badge;
}

Widget Bar(Widget parent, std::string name, Color color) {
    const Widget bar = Groove(parent, std::move(name));
    AddSlider(bar, Box(bar, "Room").Fill(kInsideOutline), color);
    // Made after the room, so that it covers the fill's edge.
    Layer(bar, "Outline").Look(Looks::Frame(Palette::kInk, Metrics::kOutline, Shape::kRound));
    return bar;
}

Widget UnderBar(Widget bar, std::string name, Color color) {
    const Widget room = Box(bar, std::move(name)).Fill(kInsideOutline);
    // Index 0 puts the newest room behind the earlier ones. Of several under bars, the one that
    // may reach furthest should therefore be added last, or it hides the others.
    room.Self().SetSiblingIndex(0);
    // The room owns its Slider, so the bar still converts to its main one, and hiding the room
    // hides this fill alone.
    AddSlider(room, room, color);
    return room;
}

Widget Meter(Widget parent, std::string name, Color color) {
    const Widget meter = Groove(parent, std::move(name));
    Box(meter, "Fill").Look(Looks::BarFill(color)).Fill(kInsideOutline);
    return meter;
}

Widget Dial(Widget parent, std::string name, float side, Color color) {
    const Widget dial = Box(parent, std::move(name)).Look(Looks::Track()).Size(side);
    // The ring is a frame whose thickness is 11% of the side, 22 for a dial of 200. Filling it
    // clockwise shows a growing arc.
    const Widget ring = Box(dial, "Fill").Look(Looks::Frame(color, side * 0.11f, Shape::kRound)).Fill(kInsideOutline);
    ring.Get<Image>().SetFillFrom(FillFrom::Clockwise);
    return dial;
}

}  // namespace Widgets
