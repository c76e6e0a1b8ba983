/*
 * Places the fail screen and the camera sequences in a running match and drives them partly by
 * script commands, partly by direct calls. The screen is built in code and tapped like a real one;
 * the sequences are judged by which of two shared shots is live.
 */
#include "content/ui/widgets.h"
#include "engine/scene/template.h"
#include "engine/ui/canvas.h"
#include "kit/level_template/screen_level_failed.h"
#include "kit/level_template/sequences.h"
#include "kit/save/save_manager.h"
#include "match/referee/level_manager.h"
#include "support/play_test.h"

namespace {

using testing::IsSupersetOf;

// The template's pieces, placed in a real match.
using LevelStagingTest = PlayTest;

// Builds the screen on a canvas of its own above the game. The labels start empty, so the texts
// found later come from Display.
Screen_LevelFailed& AddFailScreen() {
    using namespace Widgets;
    constexpr int kOverTheGame = 50;
    const BuildScope wiring;
    const Widget canvas = Object::Create("Canvas");
    canvas.Add<Canvas>(kOverTheGame);
    const Widget root = Column(canvas, "Screen_LevelFailed").Size(600.0f, 600.0f);
    auto& screen = root.Add<Screen_LevelFailed>();
    screen.txtGoldReward = Label(root, "txtGoldReward", {});
    screen.rating = Label(root, "rating", {});
    screen.rating_addition = Label(root, "rating_addition", {});
    screen.btnContinue = BlankButton(root, "btnContinue");
    return screen;
}

TEST_F(LevelStagingTest, TheFailScreenCountsTheRatingDownAndContinuesOnceEachTimeItIsShown) {
    Play("profile currentElo 300\nmatch start");
    Screen_LevelFailed& screen = AddFailScreen();
    int continues = 0;
    screen.OnClickContinue.Subscribe(&screen, [&] { ++continues; });
    for (const int shown : {1, 2}) {
        screen.Display(7);
        // Early enough to catch the rating before it moves: 300 and the 25 to be taken off, which
        // end as 275. The second round shows 300 again.
        Play("wait 0.4");
        EXPECT_THAT(Listed("texts"), IsSupersetOf({"+7", "300", "25"}));
        Play("wait 1.2\ntap Screen_LevelFailed/btnContinue\nwait 0.6");
        EXPECT_EQ(screen.rating->Text(), "275");
        // A tap after the first has to be refused, so the counter equals the number of showings, 1
        // and then 2.
        EXPECT_NE(ErrorOf("tap Screen_LevelFailed/btnContinue"), "");
        EXPECT_EQ(continues, shown);
    }
}

TEST_F(LevelStagingTest, SequencesHandThePictureFromOneShotToTheNext) {
    Play("match start");
    Object& stage = Object::Create("Stage");
    auto& start = stage.Add<SequenceStart>();
    auto& respawn = stage.Add<SequenceRespawn>();
    // The sequences share two shots in opposite roles: the opening leads into the main shot, and
    // the respawn leads from it back to the opening.
    start.vCamStart = respawn.vCamStart = stage.AddChild("Opening").Add<VirtualCamera>();
    start.vCamMain = respawn.vCamDeath = stage.AddChild("Main").Add<VirtualCamera>();
    const auto shotsOn = [&] { return std::pair(start.vCamStart->IsLive(), start.vCamMain->IsLive()); };
    // Off at first, so that its going live can only be the work of the sequence.
    start.vCamMain->Self().SetActive(false);
    start.StartSequence();
    Play("wait 0.1");
    EXPECT_TRUE(start.IsSequenceStarted());

    // No time passes from here on, so both handovers must be complete when the calls return.
    LevelManager::Instance()->OnLevelStart.Raise();
    EXPECT_EQ(shotsOn(), std::pair(false, true));
    SequenceRespawn::Instance->StartSequence();
    EXPECT_EQ(shotsOn(), std::pair(true, false));
    EXPECT_FALSE(start.IsSequenceStarted() || respawn.IsSequenceStarted());
}

}  // namespace
