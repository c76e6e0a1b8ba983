/*
 * Builds the league screen: a snapping row of league cards between the top bar with its header and
 * the tab bar. The scroller, the scaling effect and the screen all work on the same row of cards.
 * The screen checks for an unlock when its entrance is over, and a hidden layer is ready to block
 * input.
 */
#include "content/catalogue/catalogue.h"
#include "content/ui/screens/league_card.h"
#include "content/ui/screens/menu_screens.h"
#include "content/ui/widgets.h"
#include "engine/ui/canvas.h"
#include "engine/ui/snap_scroll_view.h"
#include "kit/ui/simple_scroll_scale.h"
#include "progression/leagues/views/screen_leagues.h"

namespace Widgets {
namespace {

constexpr float kHeaderHeight = 140.0f;
constexpr float kCardGap = 20.0f;
// The card in the middle grows from this to about its full size.
constexpr float kSideCardScale = 0.95f;

void AddLadder(Screen_Leagues& screen, Widget body) {
    const Widget window =
        Box(body, "scroller").Fill({.bottom = kTabBarHeight, .top = kTopBarHeight + kHeaderHeight}).Solid();
    auto& scroller = window.Enters(Entrance::FromBottom).Add<SnapScrollView>();
    const Widget ladder = Row(window, "leagueContainer", kCardGap);
    scroller.content = ladder;
    auto& emphasis = window.Add<SimpleScrollScale>();
    emphasis.snapList = scroller;
    emphasis.startScale = Vec3(kSideCardScale);
    screen.scroller = scroller;
    screen.leagueContainer = ladder;
    // The training league has no panel.
    for (size_t league = 1; league < Catalogue::Get().leagues.size(); ++league)
        LeagueCard(ladder, fmt::format("League{}", league)).Scale(kSideCardScale);

    // Remembers the last centred panel, so a repeated report makes no sound: 2, 2, 3 plays twice.
    // Starting at -1 makes the first centred card count as a change.
    scroller.OnPanelCentered.Subscribe(&screen, [&screen, shown = -1](int panel) mutable {
        if (std::exchange(shown, panel) != panel) screen.PlaySelectedSound();
    });
}

}  // namespace

void AddLeaguesScreen(const UiLayers& ui) {
    const auto [screen, body, root] = FullScreen<Screen_Leagues>(ui.screens, "Screen_Leagues");
    ui.gameScreens.screenLeagues = screen;
    Backdrop(root);
    // Waits for the entrance to finish, so an unlock does not start while the cards are still
    // moving in.
    root.Get<TransitionPlayer>().OnIntroFinished.Subscribe(&screen, &Screen_Leagues::CheckUnlock);

    TopBar(body);
    const Widget header =
        Box(body, "Header").AlongTop(kHeaderHeight, {24.0f, 0.0f, 24.0f, kTopBarHeight}).Enters(Entrance::FromTop);
    screen.btn_Back = BackButton(header, "btn_Back").At(Anchor::kLeft);
    Label(header, "Title", "leagues", Styles::kTitle.Sized(88.0f)).Fill(Insets::Symmetric(160.0f, 0.0f));
    AddLadder(screen, body);

    const Widget blocker = Layer(root, "inputBlocker").Solid().Hidden();
    // Over the tab bar too.
    blocker.Add<Canvas>(1);
    screen.inputBlocker = blocker;
}

}  // namespace Widgets
