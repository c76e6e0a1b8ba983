#pragma once

#include "content/ui/widgets/widget.h"

namespace Widgets {

// What a label says at first. A bare string is a localisation term; `{}` leaves it to the code.
struct Words {
    Words() = default;
    Words(const char* localisationTerm) : term(localisationTerm) {}
    Words(std::string localisationTerm) : term(std::move(localisationTerm)) {}

    std::string term;
    std::string verbatim;
};

// Shown as it stands, in every language.
Words Verbatim(std::string text);

// Converts to its TextLabel or its LocalizedLabel. It is sized as a row is, and shrinks its text to any size it is
// given.
Widget Label(Widget parent, std::string name, const Words& words = {}, const TextStyle& style = Styles::kStrong);
// Wrapped body text: give it a width unless it is in a column.
Widget Paragraph(Widget parent, std::string name, const Words& words = {}, const TextStyle& style = Styles::kBody);

// A title on a plate, for a screen or a section. These two convert to their label, the part "Text".
Widget Heading(Widget parent, std::string name, const Words& words, Color color = Palette::kHeader);
// A small one: "NEW", "x2", a level.
Widget Tag(Widget parent, std::string name, const Words& words, Color color = Palette::kDanger);

// A line that the player edits; converts to its TextField.
Widget TextBox(Widget parent, std::string name, const Words& placeholder = {});

}  // namespace Widgets
