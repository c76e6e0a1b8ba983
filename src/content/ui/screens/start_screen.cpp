/*
 * Builds the start screen and passes its parts to Screen_Start through handles. The play buttons
 * lie in two layers over the same place, one for a match and one for the tutorial, which starts
 * hidden. Below them the chest slots and the upgrade panel share one shelf above the tab bar. The
 * manager is read from ui.managers and used at once, so UIManager has to be there before this
 * screen is built.
 */
#include "content/ui/screens/chest_views.h"
#include "content/ui/screens/menu_screens.h"
#include "content/ui/shop/shop_content.h"
#include "content/ui/widgets/profile.h"
#include "menus/navigation/ui_manager.h"
#include "menus/start/screen_start.h"
#include "menus/upgrades/upgrade_panel.h"

namespace Widgets {
namespace {

constexpr float kShelfHeight = 300.0f;
// High enough for the offer of a video that stands above a bag's slot.
constexpr float kPlayHeight = kTabBarHeight + kShelfHeight + 104.0f;
// The height of a play button. The tag over it adds this to its own offset, so both move together
// when it changes.
constexpr float kPlaySide = 180.0f;

Widget PlayButton(Widget parent, std::string name) {
    // The box carries the place and the entrance, and the button is built inside it, so each play
    // button gets the same spot whatever its name.
    const Widget place = Box(parent, "Play").Size(580.0f, kPlaySide).At(Anchor::kBottom, {0.0f, kPlayHeight});
    return MainButton(place.Enters(Entrance::Pop, 0.1f), std::move(name), "play", "icons/ball");
}

// Both match buttons stand in the same spot and would overlap if shown together. The same goes for
// the tutorial's button in its own layer.
void AddPlayButtons(Screen_Start& screen, Widget body) {
    const Widget match = Layer(body, "matchObject");
    screen.matchObject = match;
    screen.btn_Start = PlayButton(match, "btn_Start");
    screen.btn_StartControl = PlayButton(match, "btn_StartControl");
    // The offset is the button's own, plus its height of 180 and a gap of 10, so the tag bobs
    // clear of the button.
    screen.txtPlay1MoreMatch = Tag(match, "txtPlay1MoreMatch", "play1morematch", Palette::kOffer)
                                   .At(Anchor::kBottom, {0.0f, kPlayHeight + kPlaySide + 10.0f})
                                   .Idles(Idle::Bob);
    const Widget tutorial = Layer(body, "tutorialObject").Hidden();
    screen.tutorialObject = tutorial;
    screen.btn_Start_Tuto = PlayButton(tutorial, "btn_Start_Tuto");
}

}  // namespace

void AddStartScreen(const UiLayers& ui) {
    const auto [screen, body, root] = FullScreen<Screen_Start>(ui.screens, "Screen_Start");
    ui.gameScreens.screenStart = screen;
    TopBar(body).Enters(Entrance::FromTop);
    AddPlayButtons(screen, body);

    const Widget left =
        Column(body, "LeftRail").Width(170.0f).At(Anchor::kTopLeft, {24.0f, -400.0f}).Enters(Entrance::FromLeft);
    screen.crossPromotion = Box(left, "CrossPromotion").Size(170.0f).Add<services::CrossPromotionSquare>();
    screen.btn_Tuto_Meta = IconButton(left, "btn_Tuto_Meta", "icons/whistle");
    screen.btn_Tuto_Control = IconButton(left, "btn_Tuto_Control", "icons/whistle");
    const Widget boosters = BoosterButton(left, "btn_Consumables");
    // One widget fills three fields: the group to show or hide, the button to press, and the count
    // on its badge.
    screen.consumablesGroup = boosters;
    screen.btn_Consumables = boosters;
    screen.txtConsumablesCount = boosters;
    screen.packBillboards = PackBillboards(body).At(Anchor::kTopRight, {0.0f, -420.0f}).Hidden();
    screen.btn_shop =
        Button(body, "btn_shop", "shop", Palette::kPlain, "icons/tab_store").At(Anchor::kBottom, {0.0f, 30.0f});

    // Insets run left, bottom, right, top, so the shelf stands 26 above the tab bar and 24 from
    // each side.
    const Insets shelf{24.0f, kTabBarHeight + 26.0f, 24.0f, 0.0f};
    screen.uiLootboxes = Box(body, "uiLootboxes").AlongBottom(kShelfHeight, shelf).Enters(Entrance::FromBottom);
    // It takes the same strip as uiLootboxes, so the two are meant for different times.
    screen.upgradePanelObject =
        Box(body, "upgradePanelObject").AlongBottom(kShelfHeight, shelf).Enters(Entrance::FromBottom);

    // The shelves are read back through the screen's handles, so both fields must be set before
    // these two calls.
    AddChestSlots(*screen.uiLootboxes);
    ui.managers.Get<UIManager>()->_upgradePanel = AddUpgradePanel(*screen.upgradePanelObject);

    ProfileBar(body).At(Anchor::kTop, {0.0f, -kTopBarHeight}).Enters(Entrance::FromTop, 0.05f);
}

}  // namespace Widgets
