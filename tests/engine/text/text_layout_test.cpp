/*
 * Checks line breaking, shrinking, alignment and glyph coverage of laid-out text, and the distance
 * field made from glyph bitmaps. Box sizes are mostly derived from measured widths of sample text,
 * so the expectations don't depend on the exact metrics of the font. Wrapping is compared as a
 * string with a bar at each break.
 */
#include "engine/text/text_layout.h"

#include "engine/text/distance_field.h"
#include "engine/text/localization.h"
#include "engine/text/utf8.h"
#include "support/engine_test.h"

using namespace engine;

namespace {

constexpr float kSize = 40.0f;
constexpr TextFormat kWrapped{.size = kSize, .wrap = true};

class TextLayoutTest : public EngineTest {
protected:
    // Measures on one line, as wrapping is off and the box is empty.
    static float WidthOf(std::string_view text) { return LayOutText(text, {.size = kSize}, {}).extent.x; }

    // The text with "|" where it was wrapped.
    static std::string Lines(std::string_view text, const TextFormat& format, Vec2 box) {
        const TextLayout layout = LayOutText(text, format, box);
        std::string lines;
        for (size_t i = 0; i < layout.glyphs.size(); ++i) {
            // A pen lower than the one before marks a new line, as y grows upward. The walk relies
            // on one glyph for each character, spaces and zero-width spaces included.
            if (i > 0 && layout.glyphs[i].pen.y < layout.glyphs[i - 1].pen.y) lines += '|';
            utf8::Append(lines, utf8::Take(text));
        }
        return lines;
    }
};

TEST_F(TextLayoutTest, WrapsWhereEachScriptAllows) {
    // The box is as wide as "room". In "Bien joué !" the mark may not start a line, so "joué"
    // moves down with it, and 。 likewise pulls に along. Text with zero-width spaces breaks at
    // those, unless a piece is too long by itself, as スパイク is in a room of two characters.
    const struct {
        const char *text, *room, *lines;
    } cases[] = {
        {"win the next match", "next match", "win the |next match"},
        {"two-on-two", "two-on-t", "two-on-|two"},
        {"Bien joué !", "Bien joué", "Bien |joué !"},
        {"試合に勝つ", "試合に", "試合に|勝つ"},
        {"試合に。勝つ", "試合に", "試合|に。勝|つ"},
        {"경기 시작하기", "경기 시작하", "경기 |시작하기"},
        {"選手は\u200b自動で\u200b走るぞ", "選手は自動", "選手は\u200b|自動で\u200b|走るぞ"},
        {"選手は自動で走るぞ", "選手は自動", "選手は自動|で走るぞ"},
        {"スパイク\u200bだ", "スパ", "スパ|イク\u200b|だ"},
        {"回復した\u200b2人のスタミナ", "2人のスタミナ", "回復した\u200b|2人のスタミナ"},
        {"リングが\u200b見える、合図だ", "リングが見える、合", "リングが\u200b見える、|合図だ"},
    };
    for (const auto& [text, room, lines] : cases) EXPECT_EQ(Lines(text, kWrapped, {WidthOf(room), 0}), lines);
}

TEST_F(TextLayoutTest, ALongWordShrinksBeforeItIsCut) {
    const char* word = "Meisterschaft";
    // At 0.7 of its width the word fits by shrinking, since text may go down to half its size.
    EXPECT_EQ(Lines(word, kWrapped, {WidthOf(word) * 0.7f, 0}), word);

    // 0.3 is below that half, so the word is cut over several lines. The height of 0 sets no
    // limit, hence no overflow.
    const TextLayout cut = LayOutText(word, kWrapped, {WidthOf(word) * 0.3f, 0});
    EXPECT_GT(cut.lineCount, 1);
    EXPECT_FALSE(cut.overflows);
    EXPECT_TRUE(LayOutText(word, kWrapped, {1, 1}).overflows);
}

TEST_F(TextLayoutTest, ShrinksJustEnoughAndOverflowsPastItsSmallestSize) {
    const float width = WidthOf("Continue");
    EXPECT_EQ(LayOutText("Continue", {.size = kSize}, {width, kSize}).size, kSize);

    const TextLayout shrunk = LayOutText("Continue", {.size = kSize}, {width * 0.75f, kSize});
    EXPECT_NEAR(shrunk.size, kSize * 0.75f, 0.01f);
    EXPECT_FALSE(shrunk.overflows);

    // A quarter of the width would need size 10, but shrinking stops at 20 and the rest overflows.
    const TextLayout tooLong = LayOutText("Continue", {.size = kSize}, {width * 0.25f, kSize});
    EXPECT_EQ(tooLong.size, kSize / 2);
    EXPECT_TRUE(tooLong.overflows);
}

TEST_F(TextLayoutTest, AlignsEachLineAndCentresTheCapitals) {
    const TextLayout centred = LayOutText("AB", {.size = kSize}, {300, 100});
    // The pen stands on the baseline, so half the height of a capital below the middle puts the
    // capitals themselves in the centre.
    EXPECT_THAT(centred.glyphs[0].pen,
                IsNear(Vec2(150 - WidthOf("AB") / 2, 50 - kSize * Font::kCapitalHeight / 2), 0.01f));

    const TextFormat corner{.size = kSize, .align = TextAlign::Right, .verticalAlign = TextVerticalAlign::Top};
    const TextLayout lines = LayOutText("AB\n\nC", corner, {300, 500});
    // The empty line between the two breaks counts as a line.
    EXPECT_EQ(lines.lineCount, 3);
    EXPECT_NEAR(lines.glyphs[0].pen.x, 300 - WidthOf("AB"), 0.01f);
    EXPECT_NEAR(lines.end.x, 300, 0.01f);
    EXPECT_GT(lines.glyphs[0].pen.y, 500 - kSize);
}

TEST_F(TextLayoutTest, EveryLanguageHasGlyphsAndWhatHasNoneIsReported) {
    EXPECT_FALSE(LayOutText("Größe œ ñ ã € × … Победа 勝利 胜负 體 승리\t", {}, {}).lacksGlyphs);
    EXPECT_TRUE(LayOutText("\U0001F3D0", {}, {}).lacksGlyphs);
    // Invalid bytes take a glyph each, so they stay visible and keep step with the characters.
    EXPECT_EQ(LayOutText("a\xFF\xFE", {}, {}).glyphs.size(), 3u);
}

TEST_F(TextLayoutTest, ChineseIsSetInOneFace) {
    // In the starting language 利 comes from the same face as Latin letters. Under Chinese it must
    // move to the face of 负, so that a sentence doesn't mix two.
    EXPECT_EQ(Font::Find(U'利').face, Font::Find(U'A').face);
    Localization::SetLanguage("Chinese (simplified)");
    EXPECT_EQ(Font::Find(U'利').face, Font::Find(U'负').face);
}

TEST(DistanceField, MeasuresFromTheEdgeOfTheInk) {
    constexpr int kSpread = 8;
    // Solid ink of 40 pixels halves to 20, and a border of 8 on each side makes 36.
    const GreyImage field = HalfSizeDistanceField({40, 40, std::vector<std::uint8_t>(40 * 40, 255)}, kSpread);
    ASSERT_EQ(field.width, 20 + 2 * kSpread);
    for (int x = 0; x < field.width / 2; ++x) {
        // Distance of the pixel's centre from the edge, negative outside. At x = 8 it is 0.5,
        // giving a level of 0.5 + 0.5 / 16 = 0.531.
        const float inside = static_cast<float>(x - kSpread) + 0.5f;
        const float level = field.pixels[field.height / 2 * field.width + x] / 255.0f;
        EXPECT_NEAR(level, Clamp01(0.5f + inside / (2 * kSpread)), 0.005f) << x;
    }
}

}  // namespace
