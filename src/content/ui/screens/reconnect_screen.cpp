#include "match/hud/reconnect_screen.h"

#include "content/ui/screens/menu_screens.h"
#include "kit/ui/loading_dots.h"

namespace Widgets {

void AddReconnectScreen(const UiLayers& ui) {
    const auto [screen, body, root] = FullScreen<Reconnect_Screen>(ui.screens, "Reconnect_Screen");
    ui.gameScreens.reconnectScreen = screen;
    root.Look(Looks::Flat(Palette::kInk.WithAlpha(0.6f))).Solid();
    const Widget notice = Column(body).Width(800.0f);
    Icon(notice, "icons/no_connection", 240.0f).Idles(Idle::Pulse);
    Label(notice, "Text", "reconnecting", Styles::kTitle).Add<ChangeThisPlease::LoadingDots>();
}

}  // namespace Widgets
