#pragma once

#include "content/ui/widgets/widget.h"

// What shows a number. Those with a text convert to it, and start at 0.
namespace Widgets {

namespace Icons {
inline constexpr std::string_view kGold = "icons/coin";
inline constexpr std::string_view kGems = "icons/gem";
inline constexpr std::string_view kTrophies = "icons/trophy";
inline constexpr std::string_view kBoosters = "icons/booster";
inline constexpr std::string_view kVideo = "icons/video";
}  // namespace Icons

// An icon, if any, and a number: the parts "Icon" and "Text".
Widget Amount(Widget parent, std::string name, std::string_view icon, const TextStyle& style = Styles::kStrong);
// The same in a dark pill, with the icon over its left end: a balance.
Widget Counter(Widget parent, std::string name, std::string_view icon);
// A round count, to pin on a corner. It pops in when it is activated.
Widget Badge(Widget parent, std::string name, Color color = Palette::kDanger);

// Converts to its Slider. The coloured part is "Fill".
Widget Bar(Widget parent, std::string name, Color color = Palette::kConfirm);
// Another Slider in the same groove, behind those that are there: a preview or a trail.
Widget UnderBar(Widget bar, std::string name, Color color);
// These two are driven by the fill of an image instead: that of their part "Fill".
Widget Meter(Widget parent, std::string name, Color color = Palette::kConfirm);
Widget Dial(Widget parent, std::string name, float side, Color color = Palette::kAction);

}  // namespace Widgets
