#pragma once

#include "content/ui/widgets/widget.h"
#include "kit/enums/stat_type.h"

// Cards and stats. Each converts to the component named.
namespace Widgets {

inline constexpr Vec2 kDeckCardSize{310.0f, 430.0f};

// UICard, of kDeckCardSize. It has no button until it is made selectable.
Widget DeckCard(Widget parent, std::string name);
Widget Selectable(Widget deckCard);
// CardItemView: only the picture and the name.
Widget CardItem(Widget parent, std::string name);
// UINotificationDot, hidden at first.
Widget NotificationDot(Widget parent, std::string name, Color color = Palette::kDanger);

// StatDisplay: a row of icon, bar and value. A detailed one has the stat's name, and the two previews.
Widget StatBar(Widget parent, StatType type, bool detailed = false);
// StatList, as a column of five bars.
Widget StatBars(Widget parent, std::string name);
inline constexpr Vec2 kStatStripSize{900.0f, 96.0f};
// CharacterStatDisplay: a portrait over five numbers, or five numbers with their icons.
Widget StatColumn(Widget parent, std::string name);
Widget StatStrip(Widget parent, std::string name);
// MatchmakingArrow.
Widget ComparisonArrow(Widget parent, std::string name);

}  // namespace Widgets
