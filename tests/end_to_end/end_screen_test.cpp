/*
 * Plays matches to a forced win and checks what the end screen hands out: one chest, the gold for
 * a watched video and the trophies. Script lines drive the game from the win through the score,
 * the advert and the recap, and the results are read from the live save and from the widgets on
 * screen. Where a test changes the configuration, it does so before the match is started.
 */
#include "app/app.h"
#include "kit/save/save_manager.h"
#include "match/referee/level_manager.h"
#include "menus/end_level/screen_end_level.h"
#include "menus/navigation/ui_manager.h"
#include "playtest/league_start.h"
#include "playtest/screen_probe.h"
#include "progression/chests/chests_manager.h"
#include "progression/chests/locked_chest.h"
#include "progression/leagues/leagues_manager.h"
#include "support/play_test.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

constexpr int kLeague = 2;

// Follows the pointer anew on each call, so a test that quits and starts again in one body reads
// the save that is current by then.
GameSaveData& Profile() { return *SaveManager::currentSave; }

const Screen_EndLevel& EndScreen() { return *UIManager::Instance()->GameScreens().screenEndLevel; }

class EndScreenTest : public PlayTest {
protected:
    void StartLeagueMatch() {
        playtest::StartAtLeague(Game(), kLeague);
        ReachStartScreen();
        Play("match start");
    }

    static void Win() { LevelManager::Instance()->NotifyLevelCompleted(); }

    // Past the score and the advert that follows it.
    void ReachRecap() { Play("until screenRecap"); }

    // The point is looked up once, before the first tap. The second tap therefore lands on the
    // same spot even if the first has already hidden or covered the button.
    void DoubleTap(std::string_view name) {
        const Vec2 point = playtest::TapPointOf(name);
        Game().Tap(point);
        Game().Tap(point);
    }
};

TEST_F(EndScreenTest, TheWinnerGetsOneChestHoweverTheScreenIsLeft) {
    const struct {
        const char* way;
        bool advertFirst;
        std::function<void()> leave;
    } cases[] = {
        {"continue at the score", true, [&] { Play("wait 1.2"), DoubleTap("btn_Continue"); }},
        {"continue at the score, into the advert", false, [&] { Play("wait 1.2"), DoubleTap("btn_Continue"); }},
        {"continue at the recap", true, [&] { ReachRecap(), DoubleTap("btn_Continue"); }},
        {"put away at the score", true, [&] { Play("pause\nresume\nuntil imgLootbox\ntap btn_Continue"); }},
        {"closed at the score", true, [&] { Play("wait 0.5"), Quit(); }},
    };
    // Each case quits before it configures, so the next match starts in a new game with its own
    // advert order.
    for (const auto& [way, advertFirst, leave] : cases) {
        SCOPED_TRACE(way);
        Quit();
        Configure(fmt::format(R"({{"GameConfiguration": {{"fsBeforeEndScreen": {}}}}})", advertFirst));
        StartLeagueMatch();
        // Chests already held are dropped, so the count of 1 at the end can come from this win
        // alone.
        Profile().TimerChests.clear();
        Win();
        leave();
        // The extra three seconds give a second, late award time to show up in the count.
        Play("until Screen_Start\nwait 3");
        EXPECT_EQ(Profile().TimerChests.size(), 1u);
    }
}

TEST_F(EndScreenTest, TheFirstChestComesEvenWhenItsLevelWasPassedWithoutIt) {
    Play("profile currentLevel 4\nmatch start");
    Win();
    Play("until imgLootbox");
    EXPECT_TRUE(Profile().firstLootboxObtained);
    ASSERT_EQ(Profile().TimerChests.size(), 1u);
    EXPECT_EQ(Profile().TimerChests.front()->Chest(), ChestsManager::Instance()->Config().FirstChest());
}

TEST_F(EndScreenTest, AVideoPaysOnceAndOnlyWhenItIsWatchedToItsEnd) {
    StartLeagueMatch();
    Win();
    // Read after the win and before the video, so the later checks measure the video's payment by
    // itself.
    const int gold = Profile().currentGolds;
    const int prize = LeaguesManager::GetCoinReward(kLeague);
    ReachRecap();
    Play("set ads skip\nuntil rvButton\ntap rvButton\nuntil PopupInfo");
    EXPECT_THAT(Listed("texts"), Contains("Error : Could not receive reward"));
    EXPECT_EQ(Profile().currentGolds, gold);

    Play("tap PopupInfo/closeButton\nwait 1\nset ads complete");
    // Both taps fall on the video button; paying twice would leave gold + 2 * prize.
    DoubleTap("rvButton");
    Play("wait 12");
    EXPECT_EQ(Profile().currentGolds, gold + prize);
    EXPECT_THAT(Listed("buttons"), Not(Contains("rvButton")));
    // The label shows the doubled reward while the balance rises by one prize: with a prize of 100
    // it reads +200 and the gold grows by 100.
    EXPECT_THAT(Listed("texts"), Contains(fmt::format("+{}", 2 * prize)));
    EXPECT_THAT(Listed("text_faults"), IsEmpty());
}

TEST_F(EndScreenTest, TrophiesCountFromWhatWasHeldWhenTheLimitCutsTheGain) {
    Configure(R"({"LeaguesConfiguration": {"trophyLimitEnabled": true}})");
    StartLeagueMatch();
    const int before = Profile().currentTrophies;
    // One trophy below the limit, so whatever the win is worth, the gain is cut to 1.
    Profile().leaguesInternalProgression[kLeague] = LeaguesManager::GetTrophyLimit(kLeague) - 1;
    Win();
    ReachRecap();

    std::vector<std::string> shown;
    // Notes the text only when it differs from the last one noted, so 180 frames shrink to the
    // sequence of counts shown. A count that began too low or ran past the limit would add an
    // entry and fail the match.
    for (int frame = 0; frame < 180; ++frame, Game().Step()) {
        const std::string& count = EndScreen().txtPlayerTrophies->Text();
        if (shown.empty() || shown.back() != count) shown.push_back(count);
    }
    EXPECT_THAT(shown, ElementsAre(std::to_string(before), std::to_string(before + 1)));
}

}  // namespace
