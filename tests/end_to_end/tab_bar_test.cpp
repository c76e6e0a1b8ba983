/*
 * Checks that the tab bar, the current screen and the new-card badge agree. Taps are played by
 * script, then the reported screen name is compared with what is really visible and with the tabs
 * that carry a marker. Restarts separate saved state, such as tutorial flags and the badge's
 * count, from state that lives only in the running game.
 */
#include "menus/tabs/ui_tabs_manager.h"
#include "playtest/league_start.h"
#include "playtest/screen_probe.h"
#include "progression/chests/chest_events.h"
#include "support/play_test.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class TabBarTest : public PlayTest {
protected:
    std::string Screen() { return State()["screen"].As<std::string>(); }

    // Several objects may share a name and one visible is enough; an unknown name simply counts as
    // not shown.
    static bool Shows(const std::string& name) {
        return std::ranges::any_of(playtest::FindObjects(name), [](auto part) { return playtest::IsOnScreen(*part); });
    }

    // Returns every marked tab, so a missing mark and a second one both fail the comparison with a
    // single name.
    static Names MarkedTabs() {
        Names tabs{"tabStore", "tabMain", "tabLineup"};
        std::erase_if(tabs, [](const std::string& tab) { return !Shows(tab + "/Marker"); });
        return tabs;
    }
};

TEST_F(TabBarTest, TheMarkFollowsTheScreenAlsoUnderHastyTaps) {
    playtest::StartAtLeague(Game(), 1);
    ReachStartScreen();
    // The steps build on each other: btn_Start needs the start screen of the step before it, and
    // the card needs the open collection. Two taps without a wait between them test that the later
    // one wins.
    const struct {
        const char *taps, *screen, *tab;
    } steps[] = {
        {"tap tabStore/tabButton", "Screen_Shop", "tabStore"},
        {"tap tabLineup/tabButton", "Screen_Collection", "tabLineup"},
        {"tap tabMain/tabButton\ntap tabLineup/tabButton", "Screen_Collection", "tabLineup"},
        {"tap tabStore/tabButton\ntap tabMain/tabButton", "Screen_Start", "tabMain"},
        {"tap btn_Start\nwait 1\ntap tabLineup/tabButton", "Screen_Collection", "tabLineup"},
        {"tap card_Character1\nwait 1\ntap cardSelectBackBtn", "Screen_Collection", "tabLineup"},
    };
    for (const auto& [taps, screen, tab] : steps) {
        Play(std::string(taps) + "\nwait 1");
        EXPECT_EQ(Screen(), screen) << taps;
        EXPECT_TRUE(Shows(screen)) << taps;
        EXPECT_THAT(MarkedTabs(), ElementsAre(tab)) << taps;
    }
}

TEST_F(TabBarTest, TheLineupIsLockedUntilTheFirstChestAndTheBarNeedsTheCardGame) {
    // The tap goes to the lineup tab's place on the screen. The same tap opens the collection in
    // the next run, once the flags are set.
    Play("until Screen_Start\nwait 1\ntap 0.87 0.96\nwait 1");
    EXPECT_EQ(Screen(), "Screen_Start");

    Quit();
    Play("profile firstLootboxObtained true\nprofile lootboxTutorialDone true\nprofile upgradeTutorialDone true");
    Play("profile equipTutorialDone true\nuntil Screen_Start\nwait 1\ntap 0.87 0.96\nwait 1");
    EXPECT_EQ(Screen(), "Screen_Collection");

    Quit();
    Configure(R"({"GameConfiguration": {"metaEnabled": false}})");
    Play("until btn_shop\ntap btn_shop\nuntil Screen_Shop");
    EXPECT_THAT(MarkedTabs(), IsEmpty());
}

TEST_F(TabBarTest, TheBadgeOfNewCardsOutlastsARestartAndNeverOwes) {
    Play("until Screen_Start");
    // Removing from an empty count must leave it at 0. At -1, the card found next would only bring
    // it back to 0 and the badge would stay hidden.
    UITabsManager::Instance()->NotifyNewItemRemoved();
    EXPECT_FALSE(Shows("newDotLineUp"));
    ChestEvents::OnNewCardFound.Raise();

    Quit();
    Play("until newDotLineUp");
    UITabsManager::Instance()->NotifyNewItemRemoved();
    EXPECT_FALSE(Shows("newDotLineUp"));
}

}  // namespace
