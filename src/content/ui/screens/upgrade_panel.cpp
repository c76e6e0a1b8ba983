/*
 * Builds the shelf of upgrade tiles and wires each one to a row of UpgradePanel. The panel
 * component goes on the shelf itself, and the tiles become its children in a row. Levels and
 * prices start empty here.
 */
#include "menus/upgrades/upgrade_panel.h"

#include "content/ui/screens/menu_screens.h"

namespace Widgets {
namespace {

// The name is both the caption and the stem of the part names: "speed" gives "speedPanel",
// "speedLevel", "speedButton" and "speedButtonRV". Renaming one changes all of these.
Widget UpgradeTile(UpgradePanel::Row& row, Widget shelf, const std::string& name, std::string_view icon) {
    const Widget tile = Box(shelf, name + "Panel").Look(Looks::DarkPanel()).Flex().Wide();
    Icon(tile, icon, 120.0f).At(Anchor::kTopLeft, {16.0f, -22.0f});
    Label(tile, "Name", name, Styles::kSmall.Sized(38.0f)).AlongTop(54.0f, {140.0f, 0.0f, 20.0f, 26.0f});
    row.level = Label(tile, name + "Level", {}, Styles::kSmall.Colored(Palette::kAction))
                    .AlongTop(50.0f, {140.0f, 0.0f, 20.0f, 82.0f});

    const Insets place{18.0f, 26.0f, 18.0f, 0.0f};
    const Widget buy = PriceButton(tile, name + "Button", {}, Icons::kGold).AlongBottom(Metrics::kTouchTarget, place);
    row.button = buy;
    row.cost = buy.Part("Price");
    // It has the same place as the priced button and would cover it, so one of the two should show
    // at a time.
    row.buttonRV = Button(tile, name + "ButtonRV", "free", Palette::kOffer, Icons::kVideo)
                       .AlongBottom(Metrics::kTouchTarget, place);
    row.upgradeArrow = Icon(tile, "icons/arrow_up", 72.0f).At(Anchor::kTopRight, {12.0f, 30.0f}).Idles(Idle::Bob);
    return tile;
}

}  // namespace

UpgradePanel& AddUpgradePanel(Widget shelf) {
    auto& panel = shelf.AsRow(16.0f).Add<UpgradePanel>();
    UpgradeTile(panel.rows[0], shelf, "strength", "stats/power");
    UpgradeTile(panel.rows[1], shelf, "speed", "stats/speed");
    // The index ties a tile to its row, so the order matters. This tile is also kept whole, apart
    // from its row.
    panel.staminaPanel = UpgradeTile(panel.rows[2], shelf, "stamina", "stats/stamina");
    return panel;
}

}  // namespace Widgets
