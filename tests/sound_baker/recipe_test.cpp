/*
 * Checks the path from written recipe to sound: ParsePattern turns notation into timed notes,
 * ReadRecipes builds a recipe or reports where it is at fault, and MixDown renders it to samples.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "baker/sound/mixdown.h"
#include "baker/sound/notation.h"
#include "baker/sound/recipe_reader.h"

namespace baker {
namespace {

using engine::DataNode;

// Wraps one track's JSON in a complete file, so that the track is always tracks[0], and offers it
// a single instrument, beep, and no chords.
Recipe WithTrack(const std::string& track) {
    const Library library = {DataNode::Parse(R"({"beep": [{"wave": "sine"}]})", "instruments"),
                             DataNode::Parse("{}", "chords")};
    const DataNode file = DataNode::Parse(R"({"test": {"peakDb": -6, "tracks": [)" + track + "]}}", "file");
    return ReadRecipes(file["test"], library).front();
}

// The start is compared loosely, to 20 ms, and the length to 0.1 ms.
MATCHER_P3(IsNote, pitch, start, seconds, "") {
    return arg.pitch == pitch && std::abs(arg.start - start) < 0.02 && std::abs(arg.seconds - seconds) < 1e-4;
}

TEST(NotationTest, HoldsCrossBarsAndChordNotesFollowTheBarThatTheyFallIn) {
    // Bars last 2 seconds and the two chords alternate, so bar 1 takes the second chord and "1" is
    // its lowest note, 41. Bb3 starts at 3.5 and is held through the first half of bar 2, 0.5 +
    // 1.0 = 1.5 seconds. In bar 3 the pattern begins again, and there Bb3 ends with the last bar
    // after 0.5.
    const Metre metre = {.barSeconds = 2.0, .chords = {{36, 43, 60, 64}, {41, 48, 65, 69}}};
    EXPECT_THAT(ParsePattern("1 . - Bb3! | - ^", metre, 1, 3),
                testing::ElementsAre(IsNote(41, 2.0, 0.5), IsNote(58, 3.5, 1.5), IsNote(64, 5.0, 1.0),
                                     IsNote(60, 5.0, 1.0), IsNote(41, 6.0, 0.5), IsNote(58, 7.5, 0.5)));
}

TEST(RecipeTest, AFaultIsReportedWithItsPlace) {
    for (const char* track :
         {R"({"instrument": "beep", "play": "H4"})", R"({"instrument": "beep", "play": "C4+"})",
          R"({"instrument": "beep", "play": "v"})", R"({"instrument": "beep", "play": ". ."})",
          R"({"instrument": "beep", "bars": [0, 2]})", R"({"layers": [{"wave": "saw", "decay": 0}]})",
          R"({"layers": [{"wave": "saw", "sustain": 1}]})"}) {
        EXPECT_THAT([&] { WithTrack(track); },
                    testing::ThrowsMessage<engine::DataError>(testing::HasSubstr("tracks[0]")))
            << track;
    }
}

TEST(RecipeTest, EveryPitchedWaveIsInTune) {
    for (const std::string wave : {"sine", "triangle", "saw", "square", "string"}) {
        const Mono samples =
            MixDown(WithTrack(R"({"play": "A4", "layers": [{"wave": ")" + wave +
                              R"(", "decay": 4, "filters": [{"pass": "band", "hz": 440, "q": 20}]}]})"))
                .left;
        int rises = 0;
        // Counts over exactly one second, so the count is the frequency in hertz; the first tenth
        // is skipped to pass the onset.
        for (size_t i = Frames(0.1); i < Frames(1.1); ++i) rises += samples[i - 1] < 0.0f && samples[i] >= 0.0f;
        EXPECT_NEAR(rises, 440, 1) << wave;
    }
}

}  // namespace
}  // namespace baker
