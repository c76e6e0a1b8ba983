#pragma once

#include "content/ui/widgets/labels.h"
#include "kit/ui/ui_button.h"

// Each of these converts to its UIButton, which is a ScrollUIButton when it is built inside a scroll view.
namespace Widgets {

// Makes any widget a button, with no look of its own.
Widget Tappable(Widget widget, SoundType sound = SoundType::Click);

// A raised row, grey while it is disabled, for whatever the button should show.
Widget BlankButton(Widget parent, std::string name, Color color = Palette::kPlain);
// With a caption, the part "Text", after an optional icon.
Widget Button(Widget parent, std::string name, const Words& caption, Color color = Palette::kPlain,
              std::string_view icon = {});
// The large, shining, yellow one: at most one to a screen.
Widget MainButton(Widget parent, std::string name, const Words& caption, std::string_view icon = {});
// A caption, if any, over an icon and a number, the part "Price". A price with no caption fills a large button
// when it is scaled by this.
inline constexpr float kLonePriceScale = 1.4f;
Widget PriceButton(Widget parent, std::string name, const Words& caption, std::string_view icon,
                   Color color = Palette::kConfirm);
// Square, with only an icon.
Widget IconButton(Widget parent, std::string name, std::string_view icon, Color color = Palette::kPlain);
Widget CloseButton(Widget parent, std::string name = "closeButton");
Widget BackButton(Widget parent, std::string name);
// The gear that opens the settings.
Widget SettingsGear(Widget parent);

// An on/off switch; converts to its ToggleButton.
Widget Toggle(Widget parent, std::string name);

}  // namespace Widgets
