/*
 * Plays the tutorial and the later lessons by script, as a new player who does what the screen
 * says, and checks that they can be finished, left or resumed. Obey waits for a hint, tries the
 * wrong gesture while time stands still and then expects the right one to launch the ball.
 * TurnPages taps through the instruction pages in order. Steps that need no particular gesture are
 * handed to the bot, which must be switched off again before Obey takes over.
 */
#include "kit/save/save_manager.h"
#include "match/ball/ball.h"
#include "match/block/block.h"
#include "match/court/court_side.h"
#include "match/player/volley_character.h"
#include "match/referee/game_manager.h"
#include "menus/tutorial/tutorial_manager.h"
#include "playtest/league_start.h"
#include "playtest/screen_probe.h"
#include "support/play_test.h"

namespace {

using testing::Contains;
using testing::Not;

// Positions are fractions of the screen. Each gesture ends its own script line, so another command
// can follow it directly.
constexpr const char* kTap = "tap 0.5 0.6\n";
constexpr const char* kSwipe = "swipe 0.5 0.8 0.5 0.7 0.1\n";

class GuidedMatchTest : public PlayTest {
protected:
    // The guided match is skipped in a PlayTest unless this is cleared, and it has to happen
    // before the game starts.
    GuidedMatchTest() { skipsGuidedMatch = false; }

    // As a slow player does: long after time has stopped, and with the wrong gesture first.
    void Obey(const std::string& hint, const char* wrong, const char* right) {
        Play(fmt::format("until {}\nwait 5\n{}wait 1", hint, wrong));
        // Time must still be stopped after five seconds and the wrong gesture. A failed ASSERT
        // leaves just this helper, so the test itself goes on.
        ASSERT_EQ(Time::Scale(), 0.0f) << hint;
        // A launch brings new data, so a changed pointer tells that the right gesture has hit the
        // ball.
        const LaunchPtr before = Ball::Instance()->LaunchData();
        Play(right);
        ASSERT_TRUE(Game().RunUntil([&] { return Ball::Instance()->LaunchData() != before; }, 1.5)) << hint;
    }

    void GuidedRally() {
        // The first two touches of a rally are taps, and the third sends the ball over with a
        // swipe.
        Obey("passTutorial", kSwipe, kTap);
        Obey("passTutorial", kSwipe, kTap);
        Obey("attackTutorial", kTap, kSwipe);
    }

    void TurnPages(const Names& pages) {
        for (const std::string& page : pages) {
            Play("until " + page + " 60");
            // Looked at before the tap, while the page is still on the screen.
            EXPECT_THAT(Listed("text_faults"), testing::IsEmpty()) << page;
            Play(kTap);
        }
    }

    // The row of balls that counts the lesson's successes.
    static bool ProgressRowShown() { return playtest::FindObjects("progressSteps").at(0)->IsActiveInHierarchy(); }

    void StartAtLevel(int level) {
        // With the tutorial marked as done, the level alone decides which lesson the match brings.
        Play(fmt::format("profile doneTutorial true\nprofile currentLevel {}\nmatch start", level));
    }
};

TEST_F(GuidedMatchTest, ANewPlayerWhoDoesWhatTheScreenSaysReachesTheFirstRealMatch) {
    TurnPages({"Screen_StartTutorial", "passAndAttackInstructions"});
    EXPECT_THAT(Listed("buttons"), Not(Contains("btnHome")));
    EXPECT_TRUE(ProgressRowShown());
    GuidedRally();
    GuidedRally();
    Play("until timingInstructions0 60");
    EXPECT_FALSE(ProgressRowShown());
    TurnPages({"timingInstructions0", "timingInstructions", "letPlayerAloneInstructions"});
    EXPECT_TRUE(ProgressRowShown());
    // Rallies that are let go are simply served again.
    Play("wait 12\nbot expert");
    // The bot plays up to the dive lesson and then stops, so that the dig is left to the scripted
    // tap.
    Play("until diveInstructions\nbot off");
    EXPECT_TRUE(ProgressRowShown());
    TurnPages({"diveInstructions"});
    EXPECT_TRUE(ProgressRowShown());
    Obey("digTutorial", kSwipe, kTap);
    Play("bot expert\nuntil staminaInstructions1 60");
    EXPECT_FALSE(ProgressRowShown());
    TurnPages({"staminaInstructions1", "staminaInstructions2", "staminaInstructions3"});
    EXPECT_TRUE(ProgressRowShown());
    TurnPages({"coachStep1", "coachStep2"});
    Play("until PopupChangePseudo\ntap txtName\ntype Robin\ntap closeButton\nuntil Screen_HUD");

    EXPECT_EQ(SaveManager::currentSave->currentLevel, 2);
    EXPECT_TRUE(SaveManager::currentSave->doneTutorial);
    EXPECT_EQ(Game().ErrorsLogged(), 0);
}

TEST_F(GuidedMatchTest, AGameClosedBeforeTheNameEntryGoesOnFromThere) {
    // Level 2 without doneTutorial is the state of a game closed after the guided match but before
    // the name was entered.
    Play("profile currentLevel 2\nuntil PopupChangePseudo\ntap txtName\ntype Robin\ntap closeButton\nuntil Screen_HUD");
    EXPECT_FALSE(GameManager::Instance()->TopSide().IsTutorial());
}

TEST_F(GuidedMatchTest, ANoticeDoesNotCostThePlayerTheNameEntry) {
    Play("profile currentLevel 2\nset network off\nuntil PopupNoInternet\nset network on");
    Play("tap PopupNoInternet/closeButton\nwait 3");
    ASSERT_EQ(Listed("popups"), Names{"PopupChangePseudo"});
    // Nothing is typed here, yet the player must come out with a name.
    Play("tap closeButton\nuntil Screen_HUD");
    EXPECT_FALSE(SaveManager::currentSave->playerName.empty());
}

TEST_F(GuidedMatchTest, AReplayCanBeLeftWhileTimeStandsStill) {
    playtest::StartAtLeague(Game(), 1);
    Play("until btn_Tuto_Meta\ntap btn_Tuto_Meta\nuntil btn_yes\ntap btn_yes\nwait 1");
    TurnPages({"Screen_StartTutorial", "passAndAttackInstructions"});
    // The hint has stopped time, so the home button and the question have to work at a time scale
    // of 0. Leaving must then set the scale back to 1.
    Play("until passTutorial\nwait 1\ntap btnHome\nuntil yesButton\ntap yesButton");
    TurnPages({"coachStep1", "coachStep2"});
    Play("until btn_Start\nwait 5");
    EXPECT_EQ(Time::Scale(), 1.0f);
    EXPECT_EQ(Game().ErrorsLogged(), 0);
}

TEST_F(GuidedMatchTest, TheServeLessonStopsAtThePerfectMoment) {
    StartAtLevel(2);
    Play(std::string("until hint_tap_to_toss\n") + kTap);
    // Time stops at the perfect moment, so a swipe that comes seconds later still counts as
    // perfect.
    Obey("hint_swipe_now", kTap, kSwipe);
    EXPECT_TRUE(Ball::Instance()->LaunchData()->isPerfect);
    Play("wait 2");
    EXPECT_EQ(GameManager::Instance()->BotTeam()->score, 1);
}

TEST_F(GuidedMatchTest, TheBlockLessonsSwipeBlocksTheSpike) {
    // The seed in the settings is itself the loop counter, so each game started below takes the
    // next one.
    for (settings.engine.seed = 0; settings.engine.seed < 6; ++settings.engine.seed) {
        Quit();
        StartAtLevel(3);
        // This swipe serves the ball, which starts the rally that leads to the spike.
        Play(std::string("wait 1\n") + kSwipe);
        Obey("blockTutorial", kTap, kSwipe);
        Play("wait 0.5");
        EXPECT_EQ(Ball::Instance()->LaunchType(), LaunchType::Block) << "seed " << settings.engine.seed;
    }
}

}  // namespace
