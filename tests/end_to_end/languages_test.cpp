#include <set>

#include "engine/text/localization.h"
#include "engine/ui/text_audit.h"
#include "kit/prelude.h"
#include "playtest/league_start.h"
#include "support/play_test.h"

namespace {

// Plays as a speaker of one language, reading the screen several times a second.
class LanguagesTest : public PlayTest, public Tracked, public testing::WithParamInterface<const char*> {
protected:
    void Boot() {
        Quit();
        settings.engine.dataDirectory = "";
        Game().OnBeforeFrame.Subscribe(this, [this] {
            if (Time::Frame() % kFramesBetweenReadings == 0)
                std::ranges::copy(TextAudit::Faults(), std::inserter(faults, faults.end()));
        });
        Play(fmt::format("set language {}", GetParam()));
    }

    static constexpr int kFramesBetweenReadings = 20;
    std::set<std::string> faults;
};

TEST_P(LanguagesTest, NoTextOverflowsOrLacksATranslationOrAGlyph) {
    skipsGuidedMatch = false;
    Boot();
    Play("career 8");

    for (const char* config :
         {R"({"GameConfiguration": {"consumablesEnabled": true}})",
          R"({"GameConfiguration": {"metaEnabled": false}, "ShopConfiguration": {"minimalShop": false}})"}) {
        Configure(config);
        Boot();
        playtest::StartAtLeague(Game(), 4);
        Play("wait 2\nmonkey 400");
    }
    EXPECT_THAT(faults, testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(All, LanguagesTest,
                         testing::Values("en", "fr", "de", "ja", "es", "zh-Hans", "zh-Hant", "pt", "ru", "ko", "it"));

using HostLanguageTest = PlayTest;

TEST_F(HostLanguageTest, TheGameStartsInTheFirstOfTheHostsLanguagesThatItHas) {
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"nl-NL", "de-AT", "fr"}, "de"}, {{"zh-CN"}, "zh-Hans"}, {{"zh-TW"}, "zh-Hant"}, {{"fi"}, "en"}, {{}, "en"},
    };
    for (const auto& [wanted, chosen] : cases) {
        Quit();
        settings.languages = wanted;
        Game();
        EXPECT_EQ(Localization::CurrentLanguage().code, chosen);
    }
}

}  // namespace
