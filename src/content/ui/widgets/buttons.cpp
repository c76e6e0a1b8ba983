/*
 * Builds the buttons and the on/off switch. Most buttons start as a BlankButton, which makes a row
 * with a hidden grey part, has Shaped paint both and has Tappable add the button component. The
 * variants then repaint, resize or change the sound of that result and put their content in it.
 * Toggle stands apart: it builds both of its positions and hands them to a ToggleButton.
 */
#include "content/ui/widgets/buttons.h"

#include "content/ui/widgets/containers.h"
#include "content/ui/widgets/gauges.h"
#include "content/ui/widgets/motions.h"
#include "content/ui/widgets/pictures.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "kit/ui/scroll_ui_button.h"
#include "kit/ui/toggle_button.h"
#include "menus/settings/settings_button.h"

namespace Widgets {
namespace {

using Metrics::kButtonLip;
using Metrics::kTouchTarget;

constexpr float kButtonGap = 16.0f;
constexpr Vec2 kToggleSize{236.0f, kTouchTarget};
constexpr float kKnobSide = 108.0f;

// Needs the part "Disabled" to exist already. It can run again on the same button, as MainButton
// and IconButton do, and then replaces both looks, so the grey always has the button's radius.
Widget Shaped(Widget button, Color color, float radius) {
    Shape grey = Looks::Raised(Palette::kDisabled, radius);
    // The button beneath still casts its own shadow, and a second one would darken it.
    grey.shadowColor = kTransparent;
    button.Part("Disabled").Look(grey);
    return button.Look(Looks::Raised(color, radius));
}

Widget Captioned(Widget button, const Words& caption, std::string_view icon, const TextStyle& style) {
    constexpr float kIconInEms = 1.45f;
    // The icon comes before the label, which puts it first in the row. Its size follows the text:
    // at 52 units it is 75.4.
    if (!icon.empty()) Icon(button, icon, style.format.size * kIconInEms);
    Label(button, "Text", caption, style);
    return button;
}

// One position of a switch. Its knob slides over from the other end whenever it is shown.
Widget TogglePosition(Widget toggle, bool on) {
    // Mirrors the layout: the knob lies right and the text left for on, and the reverse for off.
    const float side = on ? 1.0f : -1.0f;
    Shape groove = Looks::Plate(on ? Palette::kConfirm : Palette::kDisabled, Shape::kRound);
    groove.lip = -10.0f;
    // With the lighter end at the bottom and a negative lip, the plate reads as a hollow.
    std::swap(groove.top, groove.bottom);
    Shape knobLook = Looks::Raised(kWhite, Shape::kRound);
    knobLook.lip = 10.0f;
    knobLook.gloss = 0.0f;
    knobLook.bottom = Palette::Lighter(Palette::kDisabled, 0.7f);
    knobLook.lipColor = Palette::kDisabled;

    const Widget position = Layer(toggle, on ? "On" : "Off");
    Box(position, "Groove").Look(groove).Fill(Insets::Symmetric(0.0f, 16.0f));
    // For on, the text runs from -98 to 6 around the centre, and the knob begins at 10, so they
    // don't touch.
    Label(position, "Text", on ? "on" : "off", Styles::kSmall)
        .Size(104.0f, 60.0f)
        .At(Anchor::kCenter, {-46.0f * side, -1.0f});
    const Widget knob = Box(position, "Knob").Look(knobLook).Size(kKnobSide).At(on ? Anchor::kRight : Anchor::kLeft);
    // The knob's travel is the switch's width less its own: 236 - 108 = 128 units, to the left for
    // on and to the right for off.
    const UiPose otherEnd{.shift = {(kKnobSide - kToggleSize.x) * side, 0.0f}};
    Animated(position).intro = {{knob, otherEnd, {}, 0.18f, Ease::OutCubic}};
    return position;
}

}  // namespace

Widget Tappable(Widget widget, SoundType sound) {
    // Looks at the parents as they are now, so the widget must already be in its place in the
    // tree. A button moved into a scroll view later stays a plain UIButton.
    const bool inList = static_cast<bool>(widget.Self().GetInParents<ScrollView>());
    UIButton& button = inList ? widget.Add<ScrollUIButton>() : widget.Add<UIButton>();
    button.sound = sound;
    // Both states keep the colour the graphic has at this moment, so disabling doesn't tint it; a
    // BlankButton shows its grey part instead.
    button.enabledColor = button.disabledColor = widget.Solid().Get<Graphic>().color;
    return widget;
}

Widget BlankButton(Widget parent, std::string name, Color color) {
    const Widget button = Box(parent, std::move(name)).Size(400.0f, 144.0f).AsRow(kButtonGap);
    // Made before Shaped, which looks it up by name, and before any caption, so that the caption
    // lies over the grey.
    const Widget grey = Layer(button, "Disabled").Hidden();
    // The padding at the bottom equals the lip, so the content is centred on the face above it.
    Shaped(button, color, 38.0f).Pad({30.0f, kButtonLip, 30.0f, 0.0f});
    Tappable(button).Get<UIButton>().disabledOnlyGO = {grey};
    return button;
}

Widget Button(Widget parent, std::string name, const Words& caption, Color color, std::string_view icon) {
    return Captioned(BlankButton(parent, std::move(name), color), caption, icon, Styles::kButton);
}

Widget MainButton(Widget parent, std::string name, const Words& caption, std::string_view icon) {
    // This second Shaped replaces the default blue and the radius of 38 that BlankButton gave.
    const Widget button = Shaped(BlankButton(parent, std::move(name)), Palette::kAction, 52.0f).Size(580.0f, 204.0f);
    button.Get<UIButton>().sound = SoundType::ClickWoosh;
    return Captioned(button.Shiny(), caption, icon, Styles::kTitle.Sized(84.0f));
}

Widget PriceButton(Widget parent, std::string name, const Words& caption, std::string_view icon, Color color) {
    const Widget button = BlankButton(parent, std::move(name), color).AsColumn(4.0f);
    // Words can hold a term or a verbatim text, and either counts. With neither, there is no
    // "Text" part and the button keeps its height of 144 instead of 176.
    const bool captioned = !caption.term.empty() || !caption.verbatim.empty();
    if (captioned) Label(button.Height(176.0f), "Text", caption, Styles::kSmall.Sized(38.0f));
    Amount(button, "Price", icon, Styles::kButton);
    return button;
}

Widget IconButton(Widget parent, std::string name, std::string_view icon, Color color) {
    const Widget button = Shaped(BlankButton(parent, std::move(name)), color, 34.0f).Size(kTouchTarget + 8.0f);
    // The picture takes the middle 66 percent of the square and is moved up by half the lip, 7
    // units, without changing its size.
    Picture(button, "Icon", icon).Span(Vec2(0.17f), Vec2(0.83f), {0.0f, kButtonLip / 2, 0.0f, -kButtonLip / 2});
    return button;
}

Widget CloseButton(Widget parent, std::string name) {
    const Widget button = IconButton(parent, std::move(name), "icons/close", Palette::kDanger).Size(kTouchTarget);
    button.Get<UIButton>().sound = SoundType::ClickClose;
    return button;
}

Widget BackButton(Widget parent, std::string name) {
    const Widget button = IconButton(parent, std::move(name), "icons/back");
    button.Get<UIButton>().sound = SoundType::ClickClose;
    return button;
}

Widget SettingsGear(Widget parent) {
    const Widget button = IconButton(parent, "btn_Settings", "icons/settings");
    button.Add<SettingsButton>().btn_Settings = button;
    return button;
}

Widget Toggle(Widget parent, std::string name) {
    // The size is fixed because the knob's travel is worked out from it.
    const Widget widget = Box(parent, std::move(name)).Size(kToggleSize.x, kToggleSize.y).Solid();
    ToggleButton& toggle = widget.Add<ToggleButton>();
    toggle.enabledToogle = TogglePosition(widget, true);
    toggle.disabledToogle = TogglePosition(widget, false).Hidden();
    return widget;
}

}  // namespace Widgets
