#include <csignal>

#include "engine/render/screen.h"
#include "playtest/screen_probe.h"
#include "support/play_test.h"
#include "support/process.h"

namespace {

using namespace engine;

// The game's own program in a real window, on a virtual X server, worked by a real mouse.
class WindowTest : public PlayTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(server.WaitForOutput("\n")) << "Xvfb did not start";
        onServer =
            fmt::format("export DISPLAY=:{} SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy; ", std::stoi(server.Output()));
    }

    void StartGame() {
        Quit();
        // The X and GL libraries keep memory until the process ends.
        game.emplace(fmt::format("{} ASAN_OPTIONS=detect_leaks=0 exec {} --verbose --data-dir '{}'", onServer,
                                 Process::Program("sandspike"), dataDirectory.Path().string()));
        ASSERT_TRUE(game->WaitForOutput("first frame")) << game->Output();
    }

    bool HasLogged(const std::string& text) const { return game->Output().find(text) != std::string::npos; }

    // %1 stands for the game's window.
    void Xdotool(const std::string& commands) {
        Process tool(onServer + "exec xdotool search --sync --name Sandspike " + commands);
        ASSERT_EQ(tool.Wait(), 0) << tool.Output();
    }

    // The xdotool commands that click where the simulated game shows the widget now.
    std::string ClickOn(const std::string& name) const {
        const Viewport viewport = FitViewport(settings.windowSize);
        const Vec2 point = playtest::TapPointOf(name) + Vec2(viewport.x, viewport.y);
        return fmt::format("mousemove --window %1 {:.0f} {:.0f} click 1", point.x,
                           settings.windowSize.height - point.y);
    }

    Process server{"exec Xvfb -displayfd 1 -screen 0 1280x1024x24 -nolisten tcp -noreset 2>/dev/null"};
    std::string onServer;
    std::optional<Process> game;
};

TEST_F(WindowTest, AResizedWindowAnswersTheMouse) {
    settings.windowSize = {700, 500};
    Play("profile doneTutorial true\nuntil btn_Settings");
    const std::string openSettings = ClickOn("btn_Settings");

    ASSERT_NO_FATAL_FAILURE(StartGame());
    Xdotool("windowsize --sync %1 700 500");
    ASSERT_TRUE(game->WaitForOutput("loading screen is gone")) << game->Output();
    // On a busy machine the button may still be sliding in.
    constexpr int kMostClicks = 30;
    for (int click = 0; click < kMostClicks && !HasLogged("Showing PopupSettings"); ++click)
        Xdotool(openSettings + " sleep 1");
    EXPECT_TRUE(game->WaitForOutput("Showing PopupSettings")) << game->Output();
    game->Signal(SIGINT);
    EXPECT_EQ(game->Wait(), 0) << game->Output();
}

TEST_F(WindowTest, HidingTheWindowPausesAndItCanQuitFromThere) {
    ASSERT_NO_FATAL_FAILURE(StartGame());
    Xdotool("windowunmap --sync %1");
    ASSERT_TRUE(game->WaitForOutput("Paused")) << game->Output();
    Xdotool("windowmap --sync %1 windowfocus --sync %1");
    EXPECT_TRUE(game->WaitForOutput("Resumed")) << game->Output();

    Xdotool("windowunmap --sync %1 sleep 0.6");
    game->Signal(SIGTERM);
    EXPECT_EQ(game->Wait(), 0) << game->Output();
}

}  // namespace
