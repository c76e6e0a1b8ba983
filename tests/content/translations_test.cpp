/*
 * Compares each language's table with the English one, term by term: the term must exist, carry
 * the same marks, and be drawable by a label set in that language.
 */
#include <regex>

#include "engine/core/assets.h"
#include "engine/text/localization.h"
#include "engine/text/text_layout.h"
#include "engine/text/translation_table.h"
#include "engine/ui/text_label.h"
#include "support/engine_test.h"

namespace {

using namespace engine;

TranslationTable TableOf(const std::string& code) { return LoadTranslationTable(Assets::Path("translations/" + code)); }

// Placeholders, colour tags and the brackets of a highlight, in any order.
std::multiset<std::string> MarksIn(const std::string& text) {
    // The whole colour tag is tried before a lone bracket, so "<color=red>{0}</color>" gives three
    // marks. The multiset keeps repeats, so a placeholder used twice must appear twice in the
    // translation.
    static const std::regex mark(R"(\{\d\}|</?color[^>]*>|[<>])");
    return {std::sregex_token_iterator(text.begin(), text.end(), mark), {}};
}

using TranslationsTest = EngineTest;

TEST_F(TranslationsTest, EveryLanguageHasEveryTermWithItsMarksAndItsGlyphs) {
    const TranslationTable english = TableOf("en");
    TextLabel& label = Spawn<TextLabel>();
    for (const Language& language : Localization::Languages()) {
        Localization::SetLanguage(language.code);
        TranslationTable table = TableOf(language.code);
        for (const auto& [term, original] : english) {
            // Extracting removes the term from the table, so whatever remains after the loop is a
            // term that English lacks.
            const auto entry = table.extract(term);
            ASSERT_TRUE(entry) << language.name << " lacks " << term;
            EXPECT_EQ(MarksIn(entry.mapped()), MarksIn(original)) << language.name << ": " << term;
            label.SetText(entry.mapped());
            EXPECT_FALSE(label.Typeset().lacksGlyphs) << language.name << ": " << term;
        }
        EXPECT_THAT(table, testing::IsEmpty()) << language.name << " has terms that English does not";
    }
}

}  // namespace
