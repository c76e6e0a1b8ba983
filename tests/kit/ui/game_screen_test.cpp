/*
 * Checks how screens take turns: Display makes a screen current at once, while the previous one
 * stays active until its outro has played. The probe screen counts the times it is enabled while
 * already current, which pins the order inside Display.
 */
#include "kit/ui/game_screen.h"

#include "content/ui/widgets.h"
#include "engine/scene/template.h"
#include "menus/navigation/ui_manager.h"
#include "support/canvas_test.h"

namespace {

struct Screen_Probe : GameScreen {
    // Counts just if CurrentScreen was set before the screen was activated; the other order would
    // leave the count at zero.
    void OnEnable() override { enabledAsCurrent += UIManager::Instance()->CurrentScreen.Get() == this; }
    int enabledAsCurrent = 0;
};

class GameScreenTest : public CanvasTest {
protected:
    Screen_Probe& AddScreen() {
        const BuildScope scope;
        return Widgets::FullScreen<Screen_Probe>(canvas, "Screen_Probe").component;
    }

    // It has none of the game's screens, so it must not get a first frame.
    GameScreenTest() { manager.SetEnabled(false); }

    // Declared before the screens because the probe's OnEnable goes through its Instance.
    UIManager& manager = Spawn<UIManager>();
    Screen_Probe& first = AddScreen();
    Screen_Probe& second = AddScreen();
};

TEST_F(GameScreenTest, NextScreenIsCurrentAtOnceWhileTheLastPlaysItsOutro) {
    first.Display();
    // Displaying the current screen again must not enable it a second time, hence the count of 1
    // below.
    first.Display();
    RunSeconds(1.0f);
    second.Display();
    EXPECT_EQ(first.enabledAsCurrent, 1);
    EXPECT_EQ(second.enabledAsCurrent, 1);
    EXPECT_TRUE(first.Self().IsActive());
    RunSeconds(1.0f);
    EXPECT_FALSE(first.Self().IsActive());
}

TEST_F(GameScreenTest, ScreenCalledBackDuringItsOutroStartsAfreshAndStays) {
    first.Display();
    second.Display();
    RunFrames(2);
    // The outro is still running here. It must be dropped, or its end would deactivate the screen
    // that was just called back.
    first.Display();
    RunSeconds(1.0f);
    EXPECT_TRUE(first.Self().IsActive());
    EXPECT_EQ(first.enabledAsCurrent, 2);
    EXPECT_EQ(FadeGroup::Of(first.Self()).alpha, 1.0f);
    EXPECT_FALSE(second.Self().IsActive());
}

TEST_F(GameScreenTest, HidingAllReachesEveryLivingScreenAndKeepsTheCurrentOne) {
    GameScreen& plain = Spawn<GameScreen>();
    second.Self().Destroy();
    first.Display();
    RunFrames();
    // The plain screen and first; the destroyed one has left the list.
    EXPECT_EQ(GameScreen::list.size(), 2u);

    manager.HideAllScreens();
    // Already inactive without a frame having run, whereas first is given a second to finish.
    EXPECT_FALSE(plain.Self().IsActive());
    RunSeconds(1.0f);
    EXPECT_FALSE(first.Self().IsActive());
    EXPECT_EQ(manager.CurrentScreen.Get(), &first);
}

}  // namespace
