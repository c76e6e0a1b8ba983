#pragma once

#include "content/ui/widgets/labels.h"

namespace VARNOKGameKit {
class Popup;
}

// Whole screens and popups. Each starts inactive, and is named after its class:
//     const auto [screen, body, root] = FullScreen<Screen_Start>(scene.screens, "Screen_Start");
namespace Widgets {

template <class T>
struct Framed {
    T& component;
    // Where the content goes.
    Widget body;
    // Covers the whole screen, notches included.
    Widget root;
};

// The bodies of the frames below.
Widget ScreenBody(Widget root);
Widget OverlayBody(Widget root);
Widget OverlayBody(Widget root, Popup& popup);
Widget DialogBody(Widget root, Popup& popup, const Words& title);
Widget FrameRoot(Widget layer, std::string name);

// Fades in and out. Its body is the safe area.
template <class T>
Framed<T> FullScreen(Widget layer, std::string name) {
    const Widget root = FrameRoot(layer, std::move(name));
    return {root.Add<T>(), ScreenBody(root), root};
}

// A popup that is only a dimmed screen, the part "Dim", with no way to close it. Its body is the safe area.
template <class T>
Framed<T> Overlay(Widget layer, std::string name) {
    const Widget root = FrameRoot(layer, std::move(name));
    T& popup = root.Add<T>();
    return {popup, OverlayBody(root, popup), root};
}

// A titled panel that springs up over a dimmed screen, and closes by its cross or a tap beside it. Its body is a
// column that the panel grows with. The root's parts are "Window", "Header", "Title", "closeButton", "btn_Background".
template <class T>
Framed<T> Dialog(Widget layer, std::string name, const Words& title) {
    const Widget root = FrameRoot(layer, std::move(name));
    T& popup = root.Add<T>();
    return {popup, DialogBody(root, popup, title), root};
}

// Takes a dialog's cross away, and has this button of its body close it instead.
void CloseWith(Popup& popup, Widget button);

}  // namespace Widgets
