#include "match/hud/reconnect_screen.h"

#include "content/ui/screens/menu_screens.h"
#include "kit/ui/loading_dots.h"

namespace Widgets {

void AddReconnectScreen(const UiLayers& ui) {
    const auto [screen, body, root] = FullScreen<Reconnect_Screen>(ui.screens, "Reconnect_Screen");
    ui.gameScreens.reconnectScreen = screen;
    root.Look(Looks::Flat(Palette::kInk.WithAlpha(0.6f))).Solid();
    // Low on the screen: the score panels take the middle while the missed points are counted.
    const Widget notice = Column(body).Width(800.0f).At(Anchor::kBottom, {0.0f, 320.0f});
    Icon(notice, "icons/no_connection", 240.0f).Idles(Idle::Pulse);
    Label(notice, "Text", "reconnecting", Styles::kTitle).Add<ChangeThisPlease::LoadingDots>();
}

}  // namespace Widgets
