/*
 * Assembles finished menu pieces from the smaller widgets and wires them to the components that
 * run them. TopBar hands its counters to a TopPanel, and CoachPage collects the motions of its
 * picture and bubble in one player on the page.
 */
#include "content/ui/widgets/menu_parts.h"

#include "content/ui/widgets.h"
#include "menus/tabs/top_panel.h"
#include "progression/shop/views/currency_counter.h"

namespace Widgets {
namespace {

// What is bought flies to its icon.
template <class Currency>
Widget Balance(Widget bar, std::string name, std::string_view icon) {
    // Flex lets the three counters share the width that the gear and the gaps leave.
    const Widget balance = Counter(bar, std::move(name), icon).Flex();
    auto& counter = balance.Add<Currency>();
    counter.RegisterAnim = true;
    // Counter names its picture "Icon", so this lookup depends on that name.
    counter.AnimDestination = balance.Part("Icon");
    return balance;
}

}  // namespace

Widget TopBar(Widget body) {
    const Widget bar = Box(body, "TopPanel").AlongTop(kTopBarHeight).AsRow(18.0f).Pad({24.0f, 0.0f, 24.0f, 8.0f});
    auto& panel = bar.Add<TopPanel>();
    // A plain Counter: trophies get no currency component, and so are no destination for flying
    // purchases.
    panel.txtPlayerTrophies = Counter(bar, "txtPlayerTrophies", Icons::kTrophies).Flex();
    panel.txtPlayerMoney = Balance<MoneyCounter>(bar, "txtPlayerMoney", Icons::kGold);
    panel.txtPlayerGems = Balance<GemCounter>(bar, "txtPlayerGems", Icons::kGems);
    SettingsGear(bar);
    return bar;
}

Widget CoachPage(Widget body, std::string name, std::string_view pose, const Words& speech) {
    const Widget page = Layer(body, std::move(name)).Hidden();
    // Has to come before the Enters calls below, which join this player. As the page is hidden,
    // nothing plays until it is activated.
    Animated(page);
    Picture(page, "Coach", "coach/" + std::string(pose))
        .Size(650.0f, 700.0f)
        .At(Anchor::kBottomLeft, {0.0f, 500.0f})
        .Enters(Entrance::FromLeft);
    const Widget bubble =
        Panel(page, "Bubble").Size(990.0f, 400.0f).At(Anchor::kBottom, {0.0f, 130.0f}).Enters(Entrance::Pop, 0.08f);
    // A bare string, so "coach" is a localisation term, as is "taptocontinue" below.
    Tag(bubble, "Name", "coach", Palette::kHeader).Scale(1.3f).At(Anchor::kTopRight, {-90.0f, 34.0f});
    Paragraph(bubble, "Speech", speech, Styles::kBody.Sized(52.0f)).Fill({56.0f, 56.0f, 56.0f, 52.0f});
    Label(page, "Hint", "taptocontinue", Styles::kStrong).At(Anchor::kBottom, {0.0f, 40.0f}).Idles(Idle::Blink);
    return page;
}

}  // namespace Widgets
