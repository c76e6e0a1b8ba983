/*
 * Tests the script commands themselves: their error messages, what a tap can reach, the two
 * clocks, drawing in a wide window, repeatable runs and starting at a given league. Commands
 * expected to fail go through a call that returns the error text, the others through one that
 * plays them. Several tests quit and reset the engine settings between runs so that nothing
 * carries over.
 */
#include "engine/core/assets.h"
#include "engine/render/bitmap.h"
#include "playtest/league_start.h"
#include "progression/leagues/leagues_manager.h"
#include "support/play_test.h"

namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

class PlaytestTest : public PlayTest {
protected:
    void ReachMenu() { Play("profile doneTutorial true\nuntil btn_Settings"); }

    std::string ShotFile() const { return dataDirectory.Path() / "shot.png"; }
};

TEST_F(PlaytestTest, BadCommandsSayWhatIsWrong) {
    // Each command is paired with a piece of its error that names the faulty part. "nan" needs a
    // case of its own because common number parsers accept it.
    const std::pair<const char*, const char*> cases[] = {
        {"wait", "missing S"},
        {"wait nan", "\"nan\""},
        {"wait -1", "\"-1\""},
        {"wait 1 2", "unexpected \"2\""},
        {"tap 0.5 2", "Y must be"},
        {"tap Nobody", "Nobody does not exist"},
        {"until Nobody 0.1", "Nobody does not exist"},
        {"key Hyper", "Hyper"},
        {"type hello", "no text field"},
        {"set ads loud", "complete|skip|unavailable"},
        {"set language Klingon", "Klingon"},
        {"profile wings 2", "wings"},
        {"profile currentGolds \"many\"", "currentGolds"},
        {"profile currentGolds {", "currentGolds"},
        {"shot /no/such/folder.png", "cannot be written"},
    };
    for (const auto& [command, reason] : cases) EXPECT_THAT(ErrorOf(command), HasSubstr(reason)) << command;
}

TEST_F(PlaytestTest, ATapReachesOnlyWhatAFingerCould) {
    // Half a second in, the loading screen still covers the menu, so the refusal must name what
    // lies on top. The later steps go through a hidden button, one behind a popup, and a paused
    // game.
    Play("profile doneTutorial true\nwait 0.5");
    EXPECT_THAT(ErrorOf("tap btn_Settings"), HasSubstr("LoadingScreen"));
    Play("until btn_Settings");
    EXPECT_THAT(ErrorOf("tap toggleBGM"), HasSubstr("hidden"));

    Play("tap btn_Settings\nuntil PopupSettings");
    EXPECT_THAT(ErrorOf("tap btn_Settings"), HasSubstr("PopupSettings"));
    EXPECT_THAT(Listed("buttons"), testing::AllOf(Contains("toggleBGM"), Not(Contains("btn_Settings"))));
    Play("pause");
    EXPECT_THAT(ErrorOf("tap toggleBGM"), HasSubstr("paused"));
}

TEST_F(PlaytestTest, TheClockRunsOnWhileTheGameIsPaused) {
    Play("wait 1\npause\nwait 59\nskip 1.5\nresume");
    // Waiting adds 1 + 59 s, which is one minute, and skipping 1.5 hours adds 90, so the wall
    // clock is 91 minutes on. The game's own clock counts just the second before the pause.
    EXPECT_EQ(WallClock::Now() - playtest::kDefaultNow, std::chrono::minutes(91));
    EXPECT_NEAR(Time::RealNow(), 1.0, 1e-3);
}

TEST_F(PlaytestTest, AWideWindowGetsBarsAndStillTakesTaps) {
    settings.windowSize = {640, 400};
    ReachMenu();
    Play("tap btn_Settings\nuntil PopupSettings\nshot " + ShotFile());
    const Bitmap picture = Bitmap::Load(ShotFile()).value();
    ASSERT_EQ(picture.Width(), 640);
    // x 165 and x 475 lie in the bars on either side and share one colour; x 320 is the middle of
    // the picture and must differ from them.
    EXPECT_EQ(picture.At(165, 200), picture.At(475, 20));
    EXPECT_NE(picture.At(165, 200), picture.At(320, 200));
}

TEST_F(PlaytestTest, OneSeedGivesOneRunDrawnOrNot) {
    const auto playWith = [this](const std::string& drawing) {
        Quit();
        settings.engine = {.seed = 7};
        playtest::StartAtLeague(Game(), 3);
        Play("wait 2\n" + drawing + "\nmonkey 150");
        EXPECT_EQ(State()["errors"].As<int>(), 0);
        // The next bits of the game's random generator are appended to the state. If drawing used
        // up a random number, the strings would differ even where the state happened to agree.
        return State().Dump() + std::to_string(Random::Game().Bits());
    };
    EXPECT_EQ(playWith(""), playWith("shot " + ShotFile()));
}

TEST_F(PlaytestTest, EachLeagueCanBeStartedAtAndAfforded) {
    for (int league = 1; league <= 8; ++league) {
        Quit();
        settings.engine = {};
        playtest::StartAtLeague(Game(), league);
        Play("wait 0.2");
        EXPECT_EQ(LeaguesManager::Instance()->GetLastLeagueUnlocked(), league);
        // Strictly more than the entry cost, so some gold is left after entering.
        EXPECT_GT(State()["profile"]["currentGolds"].As<int>(), LeaguesManager::GetCost(league));
    }
    // 8 is the last league, so 9 must be refused with an exception.
    EXPECT_THROW(playtest::StartAtLeague(Game(), 9), playtest::Failure);
}

}  // namespace
