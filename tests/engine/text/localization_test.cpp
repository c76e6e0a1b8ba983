/*
 * Checks how terms become text in the current language, how that language is switched, and that
 * the shipped translations can be drawn. Most tests read a small sample set written for them. The
 * last one uses the plain engine fixture and therefore the real tables.
 */
#include "engine/text/localization.h"

#include "engine/core/assets.h"
#include "engine/core/data_error.h"
#include "engine/core/log.h"
#include "engine/text/text_layout.h"
#include "engine/text/translation_table.h"
#include "support/engine_test.h"
#include "support/translations.h"

using namespace engine;

namespace {

class LocalizationTest : public EngineTest {
protected:
    SampleTranslations translations;
};

TEST_F(LocalizationTest, FallsBackToTheFirstLanguageAndThenToTheTerm) {
    const Log::Capture log;
    ASSERT_TRUE(Localization::SetLanguage("french"));
    EXPECT_EQ(Localization::Translate("play"), "Jouer");
    // French has no "shop", so the English text is used and the term counts as untranslated.
    EXPECT_EQ(Localization::Translate("shop"), "Shop");
    EXPECT_FALSE(Localization::IsTranslated("shop"));
    EXPECT_EQ(Localization::Translate("quit") + Localization::Translate("quit"), "quitquit");
    // Two lookups of the missing "quit" give one warning, and the fallback to English gives none.
    EXPECT_EQ(log.warnings.size(), 1u);
}

TEST_F(LocalizationTest, FillsPlaceholdersOnce) {
    // An argument that looks like a placeholder is inserted as it stands and not filled again.
    EXPECT_EQ(Localization::Translate("beats", {"{1}", 7}), "{1} beats 7");
    // Only {0} has an argument. The other braces, even an unclosed one, are left in the text.
    EXPECT_EQ(Localization::Fill("{{0}} {1} {x} {} {", {"a"}), "{a} {1} {x} {} {");
}

TEST_F(LocalizationTest, AnnouncesRealChangesOnlyAndForgetsThemWithTheRun) {
    std::vector<std::string> heard;
    Tracked listener;
    Localization::OnLanguageChanged.Subscribe(&listener, [&] { heard.push_back(Localization::Translate("play")); });
    // English is already current, so this succeeds without an announcement.
    EXPECT_TRUE(Localization::SetLanguage("English"));
    EXPECT_FALSE(Localization::SetLanguage("Latin"));
    EXPECT_TRUE(Localization::SetLanguage("fr"));
    // The listener translates during the event, so "Jouer" also proves that the new language is in
    // force by then.
    EXPECT_THAT(heard, testing::ElementsAre("Jouer"));

    Restart();
    EXPECT_EQ(Localization::CurrentLanguage().name, "English");
}

TEST_F(LocalizationTest, TwoTextsForOneTermAreBadDataAndLeaveTheLanguageAlone) {
    // The sample already has a French "play", and a second file must not silently replace it. The
    // error names file and term.
    translations.Write("fr/more.json", R"({"play": "Lancer"})");
    EXPECT_THAT([] { Localization::SetLanguage("fr"); },
                testing::ThrowsMessage<DataError>(testing::HasSubstr("more.json: play")));
    EXPECT_EQ(Localization::CurrentLanguage().code, "en");
}

using ShippedTranslations = EngineTest;

TEST_F(ShippedTranslations, LoadAndHaveAGlyphForEveryCharacter) {
    for (const Language& language : Localization::Languages()) {
        // Set before laying out, because the choice of font face depends on the language.
        Localization::SetLanguage(language.code);
        for (const auto& [term, text] : LoadTranslationTable(Assets::Path("translations") / language.code)) {
            EXPECT_FALSE(LayOutText(text, {}, {}).lacksGlyphs) << language.code << " " << term;
        }
    }
}

}  // namespace
