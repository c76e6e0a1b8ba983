/*
 * Opens the leagues screen with a chosen league and purse and checks the ways into a match: paying
 * gold, watching a video, or buying the missing gold with gems. Each test sets up the profile by
 * script, taps a league's button and then compares the screen reached with the gold and gems left.
 * Further tests cover the celebration of a new league and the game without its meta part.
 * Configuration changes come before the screen is opened, since opening it starts the game anew.
 */
#include "app/app.h"
#include "engine/scene/scenes.h"
#include "playtest/league_start.h"
#include "playtest/screen_probe.h"
#include "support/analytics_log.h"
#include "support/play_test.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;

class LeaguesTest : public PlayTest {
protected:
    // Starts a new game, so it can be called several times in one test. The profile text is run as
    // script before the start screen is reached, and may hold other commands too, such as "set ads
    // skip". Which button leads on to the leagues depends on whether the meta game is enabled.
    void OpenLeagues(int league, const std::string& profile = {}) {
        Quit();
        settings.engine.dataDirectory = "";
        playtest::StartAtLeague(Game(), league);
        Play(profile);
        ReachStartScreen();
        Play(fmt::format("tap {}\nuntil Screen_Leagues",
                         App::Instance()->MetaEnabled ? "btn_Start" : "btn_StartControl"));
    }

    int Owned(std::string_view currency) { return State()["profile"][currency].As<int>(); }
    std::string Screen() { return State()["screen"].As<std::string>(); }
};

TEST_F(LeaguesTest, APlayerWithoutGoldFindsALowerLeagueToEnter) {
    playtest::StartAtLeague(Game(), 7);
    EXPECT_EQ(Play("profile currentGolds 0\ncareer 1")["matches"].As<int>(), 1);
}

TEST_F(LeaguesTest, AnEntryIsPaidOnceAndTheSearchLeadsToTheMatch) {
    OpenLeagues(2, "profile currentGolds 1000");
    const AnalyticsLog analytics;
    const Vec2 button = playtest::TapPointOf("League2/btn_paidStart");
    Game().Tap(button);
    Game().Tap(button);
    // The fee is 150, so one payment leaves 1000 - 150 = 850; a second one from the second tap
    // would leave 700 and log another transaction.
    EXPECT_EQ(Owned("currentGolds"), 850);
    EXPECT_EQ(analytics.Named("item_transaction").size(), 1u);

    Play("wait 1");
    // "150" is listed twice because each expected entry needs a text of its own: both stakes must
    // be on screen, next to their sum of 300.
    EXPECT_THAT(Listed("texts"), IsSupersetOf({"Searching", "150", "150", "300"}));
    Play("wait 2");
    EXPECT_THAT(Listed("texts"),
                IsSupersetOf({App::Instance()->GameInfo().opponentInfos.name, std::string("Match starts in 3")}));
    EXPECT_THAT(Listed("text_faults"), IsEmpty());
    // By now 1 + 2 + 4.6 = 7.6 s have passed since the taps. The loading screen must not be up,
    // and the HUD then has 2.5 s to appear.
    Play("wait 4.6");
    EXPECT_FALSE(playtest::IsLoadingScreenUp());
    Play("until Screen_HUD 2.5");
    EXPECT_TRUE(Scenes::IsLoaded("Level_2"));
}

TEST_F(LeaguesTest, AVideoWaivesASmallFeeAndHalvesALargeOne) {
    // League 2 is entered with no gold at all after a full video. In league 5 the video leaves
    // 1875 to pay, so that purse ends at 0; a skipped or unavailable video costs nothing and leads
    // nowhere.
    const struct {
        int league, gold;
        const char* ads;
        int goldLeft;
        const char* screen;
    } cases[] = {
        {2, 0, "complete", 0, "Screen_Matchmaking"},
        {5, 1875, "complete", 0, "Screen_Matchmaking"},
        {5, 1875, "skip", 1875, "Screen_Leagues"},
        {5, 1875, "unavailable", 1875, "Screen_Leagues"},
    };
    for (const auto& each : cases) {
        OpenLeagues(each.league, fmt::format("profile currentGolds {}\nset ads {}", each.gold, each.ads));
        Play(fmt::format("tap League{}/_rvButton\nwait 4.5", each.league));
        EXPECT_EQ(Owned("currentGolds"), each.goldLeft) << each.ads;
        EXPECT_EQ(Screen(), each.screen) << each.ads;
    }
}

TEST_F(LeaguesTest, NoVideoIsOfferedWhereItWouldNotHelp) {
    // Three cases without an offer: league 1, a purse of 1874, one short of the 1875 still due
    // after the video, and leagues without an entry fee. In the last case the plain start button
    // must work instead.
    OpenLeagues(1);
    EXPECT_NE(ErrorOf("tap League1/_rvButton"), "");
    OpenLeagues(5, "profile currentGolds 1874");
    EXPECT_NE(ErrorOf("tap League5/_rvButton"), "");
    Configure(R"({"LeaguesConfiguration": {"hasEntryFee": false}})");
    OpenLeagues(5);
    EXPECT_NE(ErrorOf("tap League5/_rvButton"), "");
    EXPECT_EQ(ErrorOf("tap League5/btn_Start"), "");
}

TEST_F(LeaguesTest, GoldThatWentWhileTheVideoPlayedIsAskedFor) {
    OpenLeagues(5, "profile currentGolds 2000");
    // The purse is enough when the video starts but is lowered while it plays. With 1875 due and
    // 1755 left, 120 gold are missing; gems cover just that gap, so the gold ends at 0.
    Play("tap League5/_rvButton\nprofile currentGolds 1755\nuntil PopupMoreCoins");
    EXPECT_EQ(Screen(), "Screen_Leagues");
    Play("tap btnGem");
    EXPECT_EQ(Screen(), "Screen_Matchmaking");
    EXPECT_EQ(Owned("currentGolds"), 0);
    EXPECT_EQ(Owned("currentGems"), 197);
}

TEST_F(LeaguesTest, MissingGoldIsBoughtWithExactlyEnoughGemsAndNotWithFewer) {
    // The fee of 150 less the 50 held leaves 100 gold to buy, which takes 2 gems. With 1 gem the
    // player stays on the leagues screen and keeps it; the popup is closed either way.
    for (const int gems : {2, 1}) {
        OpenLeagues(2, fmt::format("profile currentGolds 50\nprofile currentGems {}", gems));
        Play("tap League2/btn_paidStart\nuntil PopupMoreCoins\ntap btnGem\nwait 0.5");
        EXPECT_EQ(Screen() == "Screen_Matchmaking", gems == 2);
        EXPECT_EQ(Owned("currentGems"), gems == 2 ? 0 : 1);
        EXPECT_THAT(Listed("popups"), IsEmpty());
    }
}

TEST_F(LeaguesTest, ANewLeagueIsCelebratedOnceAndCanThenBeEntered) {
    // Unlocked but not yet activated is the state in which the celebration is due. Opening the
    // screen swaps both flags at once, and no button can be tapped while it runs.
    OpenLeagues(3, "profile leagueUnlocked true\nprofile leagueActivated false");
    EXPECT_THAT(Listed("buttons"), IsEmpty());
    EXPECT_TRUE(App::Instance()->JustUnlockedLeague);
    EXPECT_FALSE(State()["profile"]["leagueUnlocked"].As<bool>());
    EXPECT_TRUE(State()["profile"]["leagueActivated"].As<bool>());

    Play("wait 2");
    EXPECT_NO_THROW(playtest::TapPointOf("League3/btn_paidStart"));
    // Cleared by hand before the second visit, so that the screen opens as it would without a
    // fresh unlock.
    App::Instance()->JustUnlockedLeague = false;
    Play("tap btn_Back\nuntil Screen_Start\nwait 0.5\ntap btn_Start\nuntil Screen_Leagues\ntap League3/btn_paidStart");
    EXPECT_EQ(Screen(), "Screen_Matchmaking");
}

TEST_F(LeaguesTest, TheFirstLeagueStaysOpenForAPlayerWhoLooksAndGoesBack) {
    // The first league is still waiting to be opened here. The player looks, goes back without
    // entering, and must find its start button usable on the second visit.
    OpenLeagues(1, "wait 0.2\nprofile lastLeagueNumber 0\nprofile leagueUnlocked true\nprofile leagueActivated false");
    Play(
        "wait 2\ntap btn_Back\nuntil Screen_Start\nwait 0.5\ntap btn_Start\nuntil Screen_Leagues\ntap "
        "League1/btn_Start");
    EXPECT_EQ(Screen(), "Screen_Matchmaking");
}

TEST_F(LeaguesTest, WithoutTheMetaGameThereAreNoTeamStatsAndNoGoldForGems) {
    Configure(R"({"GameConfiguration": {"metaEnabled": false, "staminaEnabled": false}})");
    // One gold below the fee of 150: the paid button has to refuse, while the video still lets the
    // player in.
    OpenLeagues(2, "profile currentGolds 149");
    EXPECT_NE(ErrorOf("tap League2/btn_paidStart"), "");

    Play("tap League2/_rvButton\nuntil Screen_Matchmaking\nwait 3");
    // The object has to exist and yet be out of sight, so this checks that it is hidden rather
    // than absent.
    EXPECT_FALSE(playtest::IsOnScreen(*playtest::FindObjects("Screen_Matchmaking/metaGameObject").front()));
    Play("bot expert\nuntil btn_CompareAttributes 600\ntap btn_CompareAttributes\nuntil upgradeStatsObject");
    EXPECT_THAT(Listed("popups"), ElementsAre("PopupCompareAttributes"));
    EXPECT_EQ(State()["errors"].As<int>(), 0);
}

}  // namespace
