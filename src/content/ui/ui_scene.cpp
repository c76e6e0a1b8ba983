/*
 * Builds the whole UI scene in one pass. AddLayers makes the managers and the canvas layers, and
 * the UiLayers value it returns goes to each later step, which builds into those layers. The calls
 * therefore start with AddLayers, and their order also decides what lies on top within a layer.
 */
#include "content/ui/ui_scene.h"

#include "app/app.h"
#include "app/internet_checker.h"
#include "content/tutorial/menu_guide.h"
#include "content/tutorial/tutorial_content.h"
#include "content/ui/popups/general_popups.h"
#include "content/ui/popups/round_trip_popups.h"
#include "content/ui/screens/chest_views.h"
#include "content/ui/screens/hud_screen.h"
#include "content/ui/screens/menu_screens.h"
#include "content/ui/shop/shop_content.h"
#include "engine/ui/canvas.h"
#include "engine/ui/safe_area.h"
#include "menus/navigation/ui_manager.h"
#include "menus/popups/popup_manager.h"

using namespace Widgets;

namespace {

UiLayers AddLayers() {
    Object& managers = Object::Create("Managers");
    const Widget canvas = Object::Create("Canvas");
    canvas.Add<Canvas>();
    Layer(canvas, "SafeArea").Add<SafeArea>();
    // Braced initialisers run from top to bottom, so the layers become children of the canvas from
    // back to front. Moving a line changes what covers what. The last two members refer into the
    // manager components, so they are valid only as long as those exist.
    return {.screens = Layer(canvas, "Screens"),
            .bars = Layer(canvas, "Bars"),
            .popups = Layer(canvas, "Popups"),
            .questions = Layer(canvas, "Questions"),
            .notices = Layer(canvas, "Notices"),
            .managers = managers,
            .gameScreens = managers.Add<UIManager>()._gameScreens,
            .gamePopups = managers.Add<PopupManager>().gamePopups};
}

void AddScreens(const UiLayers& ui) {
    AddStartScreen(ui);
    AddShopScreen(ui);
    AddCollectionScreen(ui);
    AddLeaguesScreen(ui);
    AddMatchmakingScreen(ui);
    AddHudScreen(ui);
    AddReconnectScreen(ui);
    AddEndLevelScreen(ui);
    AddTutorialScreens(ui);
    AddEndTutorialScreen(ui);
}

void AddBars(const UiLayers& ui) {
    // The component sits on the layer itself rather than on the tab bar, and is there before
    // anything is built in it.
    ui.bars.Add<SafeArea>();
    AddTabBar(ui);
}

void AddPopups(const UiLayers& ui) {
    AddSettingsPopup(ui);
    AddNamePopup(ui);
    AddGearStatsPopup(ui);
    AddSkipTimerPopup(ui);
    AddNoInternetPopup(ui);
    AddMoreCoinsPopup(ui);
    AddComparePopup(ui);
    AddShopPopups(ui);
    AddLootboxPopup(ui);
    AddYesNoPopup(ui);
    AddInfoPopup(ui);
}

void AddNotices(const UiLayers& ui) {
    AddBanner(ui);
    AddQuickInfo(ui);
    AddRewardAnimator(ui);
}

}  // namespace

void BuildUiScene() {
    const UiLayers ui = AddLayers();
    // Needs a running App, and comes before the screens so that their recipes already find the
    // game infos in place.
    ui.managers.Get<UIManager>()->_gameInfos = App::Instance()->GameInfo();
    AddScreens(ui);
    AddBars(ui);
    AddPopups(ui);
    AddNotices(ui);
    AddMenuGuide(ui);
    // Added last, when the popup for a lost connection has already been built.
    ui.managers.Add<InternetChecker>();
}
