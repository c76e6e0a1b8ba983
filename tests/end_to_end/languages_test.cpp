/*
 * Plays the game in eleven languages and gathers the text faults seen on the way, which must come
 * to none. Each route starts with a boot that hooks a reader into the frame loop and sets the
 * language; the routes are a career, random tapping under two configurations, scripted visits and
 * a start without network. The fault set belongs to the fixture, so it outlives the single games
 * and is checked once at the end. A second suite checks which language the game picks from the
 * host's list.
 */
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
    // The game is quit first, and the reader is then subscribed to the new one, so it has to be
    // hooked up again on each boot.
    void Boot() {
        Quit();
        settings.engine.dataDirectory = "";
        Game().OnBeforeFrame.Subscribe(this, [this] {
            // Reads at frames 0, 20, 40 and so on; a fault that is up for fewer than 20 frames can
            // fall between two readings.
            if (Time::Frame() % kFramesBetweenReadings == 0)
                std::ranges::copy(TextAudit::Faults(), std::inserter(faults, faults.end()));
        });
        Play(fmt::format("set language {}", GetParam()));
    }

    static constexpr int kFramesBetweenReadings = 20;
    // A set, because the same fault turns up in reading after reading while its screen is open.
    std::set<std::string> faults;
};

// Screens and popups that a career and random taps can pass by, each from the start screen of league 4.
constexpr const char* kVisits[] = {
    "tap btn_Settings\nwait 1\ntap btnPrivacyPolicy\nwait 1\ntap btn_Done\nwait 1\n"
    "tap btnRestorePurchases\nwait 4\ntap PopupInfo/closeButton\nwait 1",
    "tap galleryButton\nwait 1\ntap btn_Allow\nwait 1\ntap btn_Cancel\nwait 1\n"
    "tap btn_Tuto_Meta\nwait 1\ntap closeButton\nwait 1\ntap btn_ColorSwitch\nwait 1",
    "tap btn_FreeChest\nwait 6\ntap 0.5 0.5\nwait 1\ntap 0.5 0.5\nwait 1\ntap 0.5 0.5\nwait 1\ntap 0.5 0.5\nwait 1\n"
    "tap 0.5 0.5\nwait 1\ntap 0.5 0.5\nwait 1\ntap 0.5 0.5\nwait 1\ntap 0.5 0.5\nwait 1\ntap 0.5 0.5\nwait 1\n"
    "tap 0.5 0.5\nwait 1\ntap 0.5 0.5\nwait 1\ntap 0.5 0.5\nwait 1.5\n"
    "tap tabLineup/tabButton\nwait 1\ntap card_Character1_Head\nwait 1\ntap card_visor\nwait 1.5\n"
    "tap upgradeButton\nwait 2\ntap closeButton\nwait 1\ntap card_straw\nwait 1.5\ntap equipButton\nwait 1",
    "tap tabStore/tabButton\nwait 1\nswipe 0.5 0.8 0.5 0.3 0.6\nwait 1\nswipe 0.5 0.8 0.5 0.3 0.6\nwait 1\n"
    "tap btnPurchase\nwait 1\ntap btn_Cancel\nwait 1",
    "profile consumablesTutorialDone false\ntap tabStore/tabButton\nwait 1\ntap tabMain/tabButton\nwait 3\n"
    "tap btn_Consumables\nwait 2\ntap btnPurchase\nwait 2\n"
    "tap btnPurchase\nwait 1\ntap _btnConfirm\nwait 2\n"
    "tap PopupConsumables/closeButton\nwait 1",
    "profile currentGolds 10\ntap btn_Start\nuntil Screen_Leagues\nwait 1\ntap btn_paidStart\nwait 1",
    "bot average\nmatch start\nwait 3\npause\nwait 30\nresume\nwait 1",
    "bot expert\nmatch\nuntil btn_CompareAttributes 20\ntap btn_CompareAttributes\nwait 1\ntap closeButton\nwait 1\n"
    "tap btn_Continue\nuntil Screen_Start\nwait 1\ntap fullSlot/uiButton\nwait 1\ntap btn_open\nwait 1\n"
    "tap fullSlot/uiButton\nwait 1",
};

TEST_P(LanguagesTest, NoTextOverflowsOrLacksATranslationOrAGlyph) {
    skipsGuidedMatch = false;
    Boot();
    Play("career 8");

    // The first configuration adds consumables; the second turns the meta game off and the minimal
    // shop too, which gives the random taps other screens to meet.
    for (const char* config :
         {R"({"GameConfiguration": {"consumablesEnabled": true}})",
          R"({"GameConfiguration": {"metaEnabled": false}, "ShopConfiguration": {"minimalShop": false}})"}) {
        Configure(config);
        Boot();
        playtest::StartAtLeague(Game(), 4);
        Play("wait 2\nmonkey 400");
    }
    Configure(R"({"GameConfiguration": {"consumablesEnabled": true, "PlayerDisconnect": true}})");
    for (const char* visit : kVisits) {
        // A new game for each visit, so a popup that one script leaves open cannot stand in the
        // way of the next.
        Boot();
        playtest::StartAtLeague(Game(), 4);
        ReachStartScreen();
        Play(visit);
    }
    Boot();
    Play("set network off\nuntil PopupNoInternet\nwait 1");
    EXPECT_THAT(faults, testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(All, LanguagesTest,
                         testing::Values("en", "fr", "de", "ja", "es", "zh-Hans", "zh-Hant", "pt", "ru", "ko", "it"));

using HostLanguageTest = PlayTest;

TEST_F(HostLanguageTest, TheGameStartsInTheFirstOfTheHostsLanguagesThatItHas) {
    // In the first case nl-NL has no match, de-AT falls back to de, and fr is not reached. The
    // region decides between the two Chinese scripts, and an unmatched or empty list ends in en.
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"nl-NL", "de-AT", "fr"}, "de"}, {{"zh-CN"}, "zh-Hans"}, {{"zh-TW"}, "zh-Hant"}, {{"fi"}, "en"}, {{}, "en"},
    };
    for (const auto& [wanted, chosen] : cases) {
        Quit();
        settings.languages = wanted;
        // The call is made for its effect: it starts the game, which has to happen after the
        // host's languages are set.
        Game();
        EXPECT_EQ(Localization::CurrentLanguage().code, chosen);
    }
}

}  // namespace
