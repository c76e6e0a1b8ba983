/*
 * Builds the shells of screens and popups from a hidden root layer, on which a dim, a safe-area
 * body and a titled window are stacked as the frame needs. The overloads build on each other:
 * DialogBody calls the OverlayBody that takes a popup, which calls the plain one. They share one
 * TransitionPlayer on the root, and it must be there before a part below asks to enter.
 */
#include "content/ui/widgets/frames.h"

#include "content/ui/widgets/buttons.h"
#include "content/ui/widgets/containers.h"
#include "content/ui/widgets/motions.h"
#include "engine/ui/safe_area.h"
#include "kit/ui/popup.h"

namespace Widgets {
namespace {

constexpr float kDialogWidth = 940.0f;
constexpr float kHeaderHeight = 156.0f;
// Over another popup the dim is full, and its panel recedes as far as the screen does under one popup.
constexpr Color kDeepDim = Palette::kInk.Shaded(0.6f).WithAlpha(0.92f);
// The dim's look is 0.92 opaque, so a tint of 0.72 / 0.92, about 0.78, brings it down to 0.72. A
// tint of full white gives the deep dim back.
constexpr float kDimShare = 0.72f / 0.92f;

Widget SafeBody(Widget root) {
    const Widget body = Layer(root, "SafeArea");
    body.Add<SafeArea>();
    return body;
}

void AddHeader(Widget window, const Words& title) {
    // The band lies inside the window's outline, so its radius is smaller by that width and the
    // two curves stay parallel.
    const Shape band{.radius = Looks::Panel().radius - Metrics::kOutline,
                     .corners = Corners::Top,
                     .top = Lerp(Palette::kHeader, Palette::kSky, 0.75f),
                     .bottom = Palette::kHeader,
                     .lip = 10.0f,
                     .lipColor = Palette::Deeper(Palette::kHeader, 0.6f),
                     .gloss = 0.16f};
    const Widget header = Box(window, "Header").Look(band).Height(kHeaderHeight).Wide();
    Box(header, "Edge")
        .Look(Looks::Flat(Palette::kInk))
        .AlongBottom(Metrics::kOutline, {.bottom = -Metrics::kOutline / 2});
    Label(header, "Title", title, Styles::kTitle.Sized(68.0f)).Fill({110.0f, 18.0f, 110.0f, 6.0f});
}

}  // namespace

Widget FrameRoot(Widget layer, std::string name) { return Layer(layer, std::move(name)).Hidden(); }

Widget ScreenBody(Widget root) {
    // The fade is on the root and not the body, so what is put outside the safe area, such as a
    // backdrop, fades too.
    AddEntrance(Animated(root), root.Self(), Entrance::Fade);
    return SafeBody(root);
}

// A popup plays its intro itself.
Widget OverlayBody(Widget root) {
    // Comes before the dim and the body, whose entrances join this player.
    root.Add<TransitionPlayer>();
    Panel(root, "Dim", Looks::Flat(kDeepDim)).Tint(kWhite.WithAlpha(kDimShare)).Fill().Enters(Entrance::Fade);
    return SafeBody(root).Enters(Entrance::Fade);
}

Widget OverlayBody(Widget root, Popup& popup) {
    const Widget body = OverlayBody(root);
    popup.backdrop = root.Part("Dim").Get<Graphic>();
    return body;
}

Widget DialogBody(Widget root, Popup& popup, const Words& title) {
    const Widget safeArea = OverlayBody(root, popup);
    // Named replaces "Dim" as the part's name, so OverlayBody has to have looked up the backdrop
    // by then.
    popup.btn_Background = Tappable(root.Part("Dim").Named("btn_Background"), SoundType::ClickClose);
    // At a scale of 1 the dim does not shrink under a finger and bare the screen's edges.
    popup.btn_Background->SetPressedScale(1.0f);

    // Solid, because a tap that fell through the window would reach the dim and close the dialog.
    const Widget window = Column(safeArea, "Window", 0.0f).Look(Looks::Panel()).Solid().Width(kDialogWidth);
    TransitionPlayer& transitions = root.Get<TransitionPlayer>();
    // Scale only: the window is inside the safe area, whose own entrance already fades it.
    transitions.intro.push_back({window, {.scale = 0.6f}, {}, 0.34f, Ease::OutBack});
    transitions.outro.push_back({window, {}, {.scale = 0.85f}, 0.16f, Ease::InQuad});

    AddHeader(window.Pad(Metrics::kOutline), title);
    const Widget body = Column(window, "Body", 28.0f).Pad({44.0f, 60.0f, 44.0f, 44.0f});
    popup.closeButton = CloseButton(window).At(Anchor::kTopRight, {26.0f, 30.0f});
    return body;
}

// The popup must already have a closeButton, as one from DialogBody has, since it is destroyed
// unconditionally. A second call would destroy the button that the first one put in.
void CloseWith(Popup& popup, Widget button) {
    popup.closeButton->Self().Destroy();
    popup.closeButton = button.Named("closeButton");
    popup.closeButton->sound = SoundType::ClickClose;
}

}  // namespace Widgets
