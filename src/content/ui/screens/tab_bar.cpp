/*
 * Builds the tab bar along the bottom, with a tab each for the store, the main screen and the
 * lineup. A tab is a stretching cell with a UITab on it, which receives the colours, widths and
 * pictures for its selected and deselected looks. UITabsManager is created here and holds the bar
 * and its tabs. The bar starts hidden, so something else has to show it.
 */
#include "content/ui/screens/menu_screens.h"
#include "engine/ui/layout.h"
#include "menus/tabs/ui_tabs_manager.h"

namespace Widgets {
namespace {

// The bar goes on below the safe area, to the edge of any screen.
constexpr float kOverhang = 200.0f;

// Returns the cell that carries the UITab, so a caller can both store it as a tab and hang more
// widgets on it.
Widget Tab(Widget bar, std::string name, std::string_view icon, const Words& caption) {
    const Widget root = Box(bar, std::move(name)).Flex().Wide();
    auto& tab = root.Add<UITab>();
    tab.useImagesTween = true;
    tab.widthNormal = 300.0f;
    tab.widthSelected = 440.0f;
    tab.bg_deselectedColor = Color::Hex(0x1C4E9C);
    tab.bg_selectedColor = Palette::kPlain;
    tab.icon_deselectedColor = Color::Hex(0xC4D3EA);

    // The face has no hue of its own, just white and darker shades of it. The hues are in the two
    // background colours above.
    const Shape face{.radius = 30.0f,
                     .corners = Corners::Top,
                     .top = kWhite,
                     .bottom = kWhite.Shaded(0.6f),
                     .border = 4.0f,
                     .borderColor = kWhite.Shaded(0.3f)};
    // The row has no gaps, so 2 extra on each side makes neighbours overlap by 4, which is the
    // width of the border. The bottom inset carries the face 200 below the bar.
    tab.IMGs_bg = {Box(root, "Background").Look(face).Fill({-2.0f, -kOverhang, -2.0f, 0.0f})};
    tab.IMGs_bgSelected = {Halo(root, 280.0f, kWhite.WithAlpha(0.45f))};
    // It is 24 high and starts 12 above the tab's top edge, so half of it stands out.
    tab.IMG_topSelected = Box(root, "Marker")
                              .Look(Looks::Plate(Palette::kAction, Shape::kRound))
                              .AlongTop(24.0f, {60.0f, 0.0f, 60.0f, -12.0f});

    const Widget button = Tappable(Layer(root, "tabButton").AsColumn(0.0f), SoundType::ClickTab);
    tab.IMG_icon = Icon(button, icon, 122.0f);
    tab.IMG_lock = Icon(button, "icons/lock", 100.0f);
    tab.tabText = Label(button, "tabText", caption, Styles::kSmall.Sized(40.0f)).Height(50.0f);
    return root;
}

}  // namespace

void AddTabBar(const UiLayers& ui) {
    auto& tabs = ui.managers.Add<UITabsManager>();
    const Widget bar = Box(ui.bars, "Tabs").AlongBottom(kTabBarHeight).AsRow(0.0f).Solid().Hidden();
    AddEntrance(Animated(bar), bar.Self(), Entrance::FromBottom);
    tabs.tabsRoot = bar;
    tabs.tabStore = Tab(bar, "tabStore", "icons/tab_store", "shop");
    tabs.tabMain = Tab(bar, "tabMain", "icons/tab_main", "beach");
    const Widget lineup = Tab(bar, "tabLineup", "icons/tab_lineup", "team");
    tabs.tabLineup = lineup;
    // This goes through the handle, so it has to follow the assignment of tabLineup.
    tabs.tabLineup->lockedBeforeFirstLootbox = true;
    // The two dots take opposite corners, so they can be seen at the same time.
    tabs.newDotLineUp = NotificationDot(lineup, "newDotLineUp").At(Anchor::kTopRight, {-24.0f, -14.0f});
    tabs.upgradeDotLineUp =
        NotificationDot(lineup, "upgradeDotLineUp", Palette::kConfirm).At(Anchor::kTopLeft, {24.0f, -14.0f});
}

}  // namespace Widgets
