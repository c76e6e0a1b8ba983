/*
 * Starts the game under different conditions, such as a damaged save, remote values, a missing
 * network or a quit in the first frames, and checks what the player ends up with. After Quit, the
 * next Game, Play or State call begins a new run on the same data directory. Configure and changes
 * to the save file have to come before that call, as they are read while the game boots.
 */
#include <fstream>

#include "app/app.h"
#include "app/boot/preloader.h"
#include "app/internet_checker.h"
#include "app/loading/loader.h"
#include "engine/core/assets.h"
#include "engine/scene/scenes.h"
#include "playtest/league_start.h"
#include "playtest/screen_probe.h"
#include "progression/leagues/leagues_manager.h"
#include "support/analytics_log.h"
#include "support/play_test.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class BootTest : public PlayTest {
protected:
    // The tutorial is marked as done so that the boot leads to the menu; btn_Settings is the sign
    // that it is there.
    void ReachMenu() { Play("profile doneTutorial true\nuntil btn_Settings"); }
};

TEST_F(BootTest, TheLoadingScreenLeadsToTheMenuWhichIsAnnouncedOnce) {
    Play("profile doneTutorial true\nuntil LoadingScreen\nwait 1");
    // Logging starts while the loading screen is still up, so the first announcement of the menu
    // is caught.
    const AnalyticsLog analytics;
    EXPECT_THAT(Listed("buttons"), IsEmpty());
    EXPECT_THAT(Listed("texts"), Contains(testing::EndsWith("%")));

    Play("until btn_Settings 0.8");
    EXPECT_EQ(Scenes::Active().Name(), "Level_MainMenu");
    EXPECT_THAT(Listed("text_faults"), IsEmpty());

    // The menu scene is thrown away and loaded again in the same run. The event count must still
    // be 1 after both loads.
    Scenes::Unload(Loader::kMainMenuScene);
    Loader::Instance()->LoadMainMenu(false);
    Play("until btn_Settings");
    EXPECT_EQ(analytics.Named("game_interactable").size(), 1u);
    EXPECT_EQ(State()["errors"].As<int>(), 0);
}

TEST_F(BootTest, ATemplateThatLacksAComponentStopsTheBootBehindTheLoadingScreen) {
    // The cases build on one another: nothing at all, an App without a Loader, then both without
    // the progress part. The error names the first piece that is lacking.
    const std::pair<std::string, std::function<void(Object&)>> cases[] = {
        {"Missing App", [](Object&) {}},
        {"Missing Loader", [](Object& root) { root.Add<App>(); }},
        {"Missing Progress", [](Object& root) { root.Add<App>().Self().AddChild("Child").Add<Loader>(); }},
    };
    for (const auto& [error, build] : cases) {
        // Starts the run without a script, so the Preloader exists but its template can still be
        // swapped before the boot uses it.
        Game();
        const Log::Capture log;
        Scenes::FindFirst<Preloader>()->_appTemplate = {"App", [build = build](Object& root) -> Object& {
                                                            build(root);
                                                            return root;
                                                        }};
        Play("wait 3");
        EXPECT_THAT(log.errors, ElementsAre(error));
        EXPECT_TRUE(playtest::IsLoadingScreenUp());
        Quit();
    }
}

TEST_F(BootTest, QuittingInAnyOfTheFirstFramesKeepsTheProfile) {
    Play("profile currentGolds 77");
    for (int frames = 0; frames < 6; ++frames) {
        // Ends the run of the round before. The new one gets 0 to 5 frames and a pause, and is
        // itself quit at the top of the next round or after the loop.
        Quit();
        for (int frame = 0; frame < frames; ++frame) Game().Step();
        Play("pause");
    }
    Quit();
    EXPECT_EQ(State()["profile"]["currentGolds"].As<int>(), 77);
}

TEST_F(BootTest, ADamagedSaveIsSetAsideAndTheGameStartsFresh) {
    const Log::Capture log;
    std::ofstream(dataDirectory.Path() / "GameSaveDatas.db") << std::string(5000, 'x');
    ReachMenu();
    EXPECT_EQ(State()["profile"]["currentGems"].As<int>(), 200);
    const auto isOldSave = [](const auto& file) { return ReadFile(file.path()) == std::string(5000, 'x'); };
    // The name of the file set aside does not matter here. Exactly one file must still hold the
    // 5000 damaged bytes, so they were neither deleted nor left behind twice.
    EXPECT_EQ(std::ranges::count_if(std::filesystem::directory_iterator(dataDirectory.Path()), isOldSave), 1);
}

TEST_F(BootTest, RemoteValuesReachTheAppAndBadOnesKeepTheirDefault) {
    const Log::Capture log;
    // The zero targetFPS must be reported by name, without keeping the valid scoreToWin from
    // arriving.
    Configure(R"({"GameConfiguration": {"scoreToWin": 2}, "DynamicResolutionConfiguration": {"targetFPS": 0}})");
    ReachMenu();
    EXPECT_EQ(App::Instance()->GameInfo().scoreToWin, 2);
    EXPECT_THAT(log.errors, Contains(HasSubstr("targetFPS")));
}

TEST_F(BootTest, EveryLeagueHasACourtAndTheTrainingLeagueBorrowsTheFirst) {
    ReachMenu();
    const std::span<LeagueInfo> leagues = LeaguesManager::Instance()->AllLeagues();
    for (LeagueInfo& league : leagues) {
        App::Instance()->GameInfo().currentLeagueSelected = league;
        // The leagues are indexed by season number. Season 0, the training league, is raised to 1
        // and gets the first league's court, while season 3, for example, keeps its own.
        EXPECT_EQ(Loader::Instance()->GetCurrentLeagueLevelIndex(),
                  leagues[std::max(league.SeasonNumber, 1)].levelSceneIndex);
    }
}

TEST_F(BootTest, TheSettingsSwitchesSurviveARestart) {
    ReachMenu();
    Play("tap btn_Settings\nuntil PopupSettings\ntap toggleBGM\ntap toggleVibrations");
    // Quitting first makes the values below come from the save and not from memory. The sound
    // switch was not tapped, so it has to stay on.
    Quit();
    const DataNode profile = State()["profile"];
    EXPECT_TRUE(profile["soundsEnabled"].As<bool>());
    EXPECT_FALSE(profile["musicEnabled"].As<bool>());
    EXPECT_FALSE(profile["vibrationsEnabled"].As<bool>());
}

TEST_F(BootTest, TheNoConnectionNoticeComesBackUntilTheNetworkDoes) {
    Play("profile doneTutorial true\nset network off\nuntil PopupNoInternet");
    // Two rounds, so that a notice which comes back just once would fail.
    for (int dismissal = 0; dismissal < 2; ++dismissal) {
        Play("tap PopupNoInternet/closeButton");
        EXPECT_THAT(Listed("popups"), IsEmpty());
        Play("wait 1");
        EXPECT_THAT(Listed("popups"), ElementsAre("PopupNoInternet"));
    }
    // The network returns while the notice is still up, so this time closing it is final.
    Play("set network on\ntap PopupNoInternet/closeButton\nwait 1");
    EXPECT_THAT(Listed("popups"), IsEmpty());
}

TEST_F(BootTest, TheNoConnectionNoticeWaitsForTheOfferThatGreetsThePlayer) {
    playtest::StartAtLeague(Game(), 3);
    Play("set network off\nuntil PopupShop\nwait 1");
    // The list must hold the offer alone: the notice is due by now but may not cover it. It
    // appears once the shop is closed.
    EXPECT_THAT(Listed("popups"), ElementsAre("PopupShop"));
    Play("tap PopupShop/closeButton\nwait 1");
    EXPECT_THAT(Listed("popups"), ElementsAre("PopupNoInternet"));
}

TEST_F(BootTest, AMatchNeedsTheNetworkOnlyWhenRemoteConfigurationSaysSo) {
    for (const bool block : {false, true}) {
        Quit();
        Configure(fmt::format(R"({{"GameConfiguration": {{"BlockIfNoConnection": {}}}}})", block));
        ReachMenu();
        Play("set network off");
        bool started = false;
        InternetChecker::Instance()->TryStartGame([&] { started = true; });
        // Without blocking, the callback has run by the time the call returns; with blocking it
        // has not. So started is the opposite of block.
        EXPECT_NE(started, block);
    }
    // This is still the run of the last round, with blocking on and the network off. The refused
    // start brings up the notice, and once closed it stays away for the second that follows.
    Play("until PopupNoInternet\ntap PopupNoInternet/closeButton\nwait 1");
    EXPECT_THAT(Listed("popups"), IsEmpty());
}

}  // namespace
