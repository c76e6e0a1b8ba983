/*
 * Runs the built programs as separate processes and checks their exit codes, their output and what
 * they leave in the data directory. Command lines go through a shell and share the fixture's
 * directory, which lets a test read in its own game what a child has saved. Only one game at a
 * time may hold that directory, so the order of starting, waiting and quitting matters.
 */
#include <csignal>
#include <fstream>

#include "support/play_test.h"
#include "support/process.h"

namespace {

using testing::HasSubstr;

class ProgramsTest : public PlayTest {
protected:
    // With exec the program takes the place of the shell, so a signal sent to the process reaches
    // the program itself. The trailing space lets callers append options directly.
    std::string Start(const std::string& program) const {
        return "exec " + Process::Program(program) + " --data-dir '" + dataDirectory.Path().string() + "' ";
    }
};

TEST_F(ProgramsTest, WithoutADisplayTheGameSaysSoInOneLineAndPointsToPlaytest) {
    // Without these variables no display can be found. Leak detection is turned off because its
    // report would add lines to output that must be exactly one line.
    Process game("unset DISPLAY WAYLAND_DISPLAY XDG_RUNTIME_DIR SDL_VIDEODRIVER; ASAN_OPTIONS=detect_leaks=0 " +
                 Start("sandspike"));
    EXPECT_NE(game.Wait(), 0);
    EXPECT_THAT(game.Output(), testing::MatchesRegex("sandspike: no display[^\n]*playtest[^\n]*\n"));
}

TEST_F(ProgramsTest, BadOptionsAreNamedAndNothingStarts) {
    const std::string broken = dataDirectory.Path() / "broken.json";
    std::ofstream(broken) << "{\"GameConfiguration\":";
    const struct {
        std::string program, options, named;
    } cases[] = {
        {"sandspike", "--turbo", "--turbo"},
        {"sandspike", "--config /no/such.json", "/no/such.json"},
        {"sandspike", "--config " + broken, "broken.json"},
        {"playtest", "--config " + broken, "broken.json"},
        {"playtest", "--now 2030-02-30T12:00:00Z", "--now"},
    };
    for (const auto& [program, options, named] : cases) {
        Process process(Start(program) + options);
        EXPECT_NE(process.Wait(), 0) << options;
        EXPECT_THAT(process.Output(), HasSubstr(named));
    }
    // Checked after all the cases: a program that stops at its options must not have created a
    // save.
    EXPECT_FALSE(std::filesystem::exists(dataDirectory.Path() / "GameSaveDatas.db"));
}

TEST_F(ProgramsTest, PlaytestAnswersEachLineAndExitsWithOneAfterAFailure) {
    // The script has three lines but gets two answers, as the blank one is passed over.
    Process good(Start("playtest") + "<<< $'wait 1\\n\\nskip 2'");
    EXPECT_EQ(good.Wait(), 0);
    EXPECT_EQ(good.Output(), "{\"ok\":true}\n{\"ok\":true}\n");

    // A failed command does not end the run: the next line is still answered, and the failure
    // shows in the exit code.
    Process bad(Start("playtest") + "<<< $'dance\\nwait 1'");
    EXPECT_EQ(bad.Wait(), 1);
    EXPECT_EQ(bad.Output(), R"({"ok":false,"error":"unknown command \"dance\""})"
                            "\n{\"ok\":true}\n");
}

TEST_F(ProgramsTest, ASecondCopyOnTheSameDataDirectoryIsRefused) {
    // Starts the test's own game, which then holds the directory while the second program tries to
    // use it.
    Play("wait 0.1");
    Process second(Start("playtest"));
    EXPECT_NE(second.Wait(), 0);
    EXPECT_THAT(second.Output(), HasSubstr(dataDirectory.Path().string()));
}

TEST_F(ProgramsTest, ASignalQuitsInGoodOrderAndSaves) {
    for (const int signal : {SIGINT, SIGTERM}) {
        // The signal's number serves as the amount of gold, so the two passes save different
        // values and the second cannot succeed on what the first left. The long wait keeps the
        // program running until the signal comes.
        const std::string script = fmt::format("wait 1\\nprofile currentGolds {}\\nstate\\nwait 1000000", signal);
        Process run(Start("playtest") + "<<< $'" + script + "'");
        // The word comes from the answer to "state", which follows the gold command, so the gold
        // is set before the signal is sent.
        ASSERT_TRUE(run.WaitForOutput("preferences")) << run.Output();
        run.Signal(signal);
        EXPECT_LE(run.Wait(), 1);
        // Opens a game in this process on the directory that the child has given up; quitting it
        // afterwards frees the directory for the next pass.
        EXPECT_EQ(State()["profile"]["currentGolds"].As<int>(), signal);
        Quit();
    }
}

}  // namespace
