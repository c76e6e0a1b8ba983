/*
 * Checks the parts around the main loop that need no window: command line options, the fitting of
 * the picture into a window, and the pacing of frames. The pacer is given time points that the
 * tests make up, so nothing here waits or depends on the machine's speed.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/host/frame_pacer.h"
#include "engine/host/options.h"
#include "engine/host/viewport.h"

namespace engine {
namespace {

using namespace std::chrono_literals;

// Puts a program name in front, because ParseOptions expects it there as in argv.
std::optional<Options> Parse(std::vector<const char*> arguments) {
    arguments.insert(arguments.begin(), "program");
    return ParseOptions(arguments, "");
}

TEST(OptionsTest, ReadsEveryOption) {
    const Options options =
        *Parse({"--data-dir", "d", "--config=c.json", "--size", "300x700", "--seed", "0", "--debug", "--verbose"});
    EXPECT_EQ(options.dataDir, "d");
    EXPECT_EQ(options.configFile, "c.json");
    EXPECT_EQ(options.size, (PixelSize{300, 700}));
    EXPECT_EQ(options.seed, 0u);
    EXPECT_TRUE(options.debug && options.verbose);
}

TEST(OptionsTest, NamesWhatItCannotAccept) {
    for (const char* argument : {"--fast", "stray", "--size", "--size=540", "--size=0x960", "--size=540x960x2",
                                 "--size=540x99999", "--seed=-1", "--seed=1.5"}) {
        // Cuts the argument at its equals sign, so "--size=0x960" must be reported as "--size"; an
        // argument without one is kept whole.
        const std::string name(argument, std::strcspn(argument, "="));
        EXPECT_THAT([&] { Parse({argument}); }, testing::ThrowsMessage<StartupError>(testing::HasSubstr(name)));
    }
}

TEST(ViewportTest, OnlyShapesBeyondTheSupportedOnesGetBars) {
    EXPECT_EQ(FitViewport({540, 960}), (Viewport{0, 0, {540, 960}}));
    // 1080 * 3 / 4 gives a width of 810 with bars of (1920 - 810) / 2 = 555. In the next case 300
    // * 7 / 3 gives a height of 700, so shapes from 3:7 to 3:4 fill the window.
    EXPECT_EQ(FitViewport({1920, 1080}), (Viewport{555, 0, {810, 1080}}));
    EXPECT_EQ(FitViewport({300, 1000}), (Viewport{0, 150, {300, 700}}));
}

TEST(ViewportTest, TheDefaultWindowShrinksForASmallDesktop) {
    EXPECT_EQ(DefaultWindowSize({1920, 1080}), kDefaultWindowSize);
    EXPECT_EQ(DefaultWindowSize({1366, 768}), (PixelSize{397, 706}));
}

// Seconds that 600 frames take when each works for 5 ms and then waits for the display, if that has a period.
double SecondsFor600Frames(std::chrono::nanoseconds displayPeriod) {
    FramePacer::Clock::time_point now{};
    FramePacer pacer(now);
    double counted = 0.0;
    for (int frame = 0; frame < 600; ++frame) {
        now += 5ms;
        // Moves on to the next multiple of the period; a frame that ends exactly on one waits for
        // a whole further period.
        if (displayPeriod > 0ns) now += displayPeriod - now.time_since_epoch() % displayPeriod;
        const FramePacer::NextFrame next = pacer.Schedule(now, 60);
        // Wakes 200 us late, as a real sleep would, unless the start has already passed.
        now = std::max(now, next.start + 200us);
        counted += next.seconds;
    }
    // The seconds handed out must add up to the time that went by, or the game would drift from
    // the clock.
    EXPECT_NEAR(counted, std::chrono::duration<double>(now.time_since_epoch()).count(), 0.001);
    return counted;
}

TEST(FramePacerTest, HoldsSixtyFramesASecondOnAnyDisplay) {
    EXPECT_NEAR(SecondsFor600Frames(0ns), 10.0, 0.001);
    // A sixtieth of a second is 2.4 of these refreshes, so frames have to mix two and three of
    // them to average out.
    EXPECT_NEAR(SecondsFor600Frames(6944us), 10.0, 0.1);
    // A display that is a shade fast is followed exactly: no refresh is missed.
    EXPECT_NEAR(SecondsFor600Frames(16600us), 600 * 0.0166, 0.001);
}

TEST(FramePacerTest, DoesNotHurryAfterAStall) {
    const FramePacer::Clock::time_point start{};
    FramePacer pacer(start);
    EXPECT_FLOAT_EQ(pacer.Schedule(start + 1s, 60).seconds, 1.0f);
    // The next start is a full frame after the stall, not one of the sixty starts that were missed
    // during it.
    EXPECT_GT(pacer.Schedule(start + 1001ms, 60).start, start + 1016ms);
}

}  // namespace
}  // namespace engine
