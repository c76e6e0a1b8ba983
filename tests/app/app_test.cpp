/*
 * Runs the app with its progression managers and checks the player's profile, its saving and the
 * remote configuration. The tests change Profile directly, act through App and, where storage
 * matters, start a new run and look at what it loaded. Boot can take the remote values as JSON;
 * Restart with the same data directory lets the next run find the stored profile.
 */
#include <climits>

#include "app/config/remote_config_loader.h"
#include "engine/storage/save_store.h"
#include "progression/ads/ads_manager.h"
#include "progression/leagues/leagues_manager.h"
#include "progression/shop/shop_events.h"
#include "support/progression_test.h"

namespace {

using testing::HasSubstr;

using AppTest = ProgressionTest;

// Removing 50 from 30 golds leaves 0 but announces 50, the amount asked for, and adding 0 gems
// announces no gems. The second round of INT_MAX additions would overflow if the sums were not
// capped.
TEST_F(AppTest, TheWalletStopsAtItsLimitsAndAnnouncesWhatWasAskedFor) {
    App& app = *App::Instance();
    std::vector<std::string> heard;
    app.OnGoldValueChanged.Subscribe(&listener, [&](int amount) { heard.push_back(fmt::format("gold {}", amount)); });
    app.OnGemValueChanged.Subscribe(&listener, [&](int amount) { heard.push_back(fmt::format("gems {}", amount)); });
    ShopEvents::OnMoneyUpdated.Subscribe(&listener, [&] { heard.push_back("money"); });
    Profile().currentGolds = 30;
    app.RemoveGolds(50);
    app.AddGems(0);
    EXPECT_EQ(Profile().currentGolds, 0);
    EXPECT_THAT(heard, testing::ElementsAre("money", "gold 50", "money")) << "the first is the purchase manager's";

    for (int i = 0; i < 2; ++i) {
        app.AddGolds(INT_MAX);
        app.AddGems(INT_MAX);
        app.AddTrophies(INT_MAX);
        app.AddStaminaConsumable(INT_MAX);
    }
    EXPECT_THAT((std::array{Profile().currentGolds, Profile().currentGems, Profile().currentTrophies,
                            Profile().staminaConsumableCount}),
                testing::Each(INT_MAX));
}

// The loss of 2 leaves lastLeagueTrophies at 5, as the last unlocked league is only selected
// afterwards. With it selected, a loss of 7 gives 5 - 7 = -2, while currentTrophies stops at 0.
TEST_F(AppTest, ALossCountsAgainstTheHighestLeagueOnlyWhenPlayedThere) {
    App& app = *App::Instance();
    app.AddTrophies(5);
    app.RemoveTrophies(2);
    EXPECT_EQ(Profile().lastLeagueTrophies, 5);
    app.GameInfo().currentLeagueSelected = app.leaguesManager->GetLastUnlockedLeagueInfo();
    app.RemoveTrophies(7);
    EXPECT_EQ(Profile().currentTrophies, 0);
    EXPECT_EQ(Profile().lastLeagueTrophies, -2);
}

TEST_F(AppTest, PausingResumingAndQuittingEachSave) {
    for (const bool paused : {true, false}) {
        Profile().playerName = paused ? "Paused" : "Resumed";
        run->SetPaused(paused);
        EXPECT_THAT(SaveStore::Read(SaveManager::saveName).value(), HasSubstr(Profile().playerName));
    }
    Profile().doneTutorial = true;
    // Nothing is saved by hand after the change, so the new run can only know of it through the
    // save made when the old one quit.
    Boot();
    EXPECT_FALSE(App::Instance()->GameInfo().isTutorial);
}

TEST_F(AppTest, QuittingBeforeTheProfileIsLoadedDoesNotBlankIt) {
    Profile().currentGolds = 900;
    Restart({.dataDirectory = folder.Path()});
    // This App gets no frame before Boot ends its run, so it quits without having loaded the
    // profile. A save at that point would overwrite the 900 golds.
    Spawn<App>();
    Boot();
    EXPECT_EQ(Profile().currentGolds, 900);
}

TEST_F(AppTest, TheStartTimeShortcutIsTakenOnTheStoredProfile) {
    Profile().currentGems = 777;
    Restart({.dataDirectory = folder.Path()});
    {
        const BuildScope wiring;
        App& app = Spawn<App>();
        app.unlockAllLeagues = true;
        AddProgressionManagers(app);
    }
    RunFrames();
    // Reads the profile back from storage: the 777 gems show that the shortcut did not start from
    // a blank one.
    SaveManager::LoadGame();
    EXPECT_EQ(std::pair(Profile().lastLeagueNumber, Profile().currentGems), std::pair(8, 777));
}

TEST_F(AppTest, RemoteValuesReachTheirReadersAndEndWithTheRun) {
    Boot(R"({"GameConfiguration": {"scoreToWin": 2, "consumablesEnabled": true, "fsBeforeEndScreen": false},
             "LeaguesConfiguration": {"hasEntryFee": false}})");
    EXPECT_EQ(App::Instance()->GameInfo().scoreToWin, 2);
    EXPECT_FALSE(AdsManager::Instance()->FsBeforeEndScreen);
    EXPECT_FALSE(LeaguesManager::Instance()->EntryCost());
    // The remote value alone is not enough; the answer changes once lastLeagueNumber is 2.
    EXPECT_FALSE(App::Instance()->AreConsumablesEnabled());
    Profile().lastLeagueNumber = 2;
    EXPECT_TRUE(App::Instance()->AreConsumablesEnabled());

    Restart();
    EXPECT_EQ(RemoteConfigLoader::GameConfiguration->scoreToWin, 4);
}

TEST_F(AppTest, AnUnusableRemoteValueIsLoggedByItsKeyAndTheDefaultKept) {
    const Log::Capture log;
    Boot(R"({"GameConfiguration": {"scoreToWin": 0, "metaEnabled": "no", "improvedAI": false},
             "DynamicResolutionConfiguration": {"targetFPS": -5},
             "LeaguesConfiguration": {"configurationIndex": 1, "coinsRewards": [], "trophyLimit": [1, 2, 3, 4, 5, 6, 7, 8, "x"]},
             "ChestEconomyConfig": {"WaitTimes": [1, 2, 3, 4], "ChestGlobalConfigurationIndex": -1},
             "EconomyConfig": {"GlobalConfigurationIndex": 7}})");
    // ElementsAre also fixes the count and the order: nine errors, and none for improvedAI. The
    // last key is given with its record, since GlobalConfigurationIndex alone also occurs in
    // ChestGlobalConfigurationIndex.
    EXPECT_THAT(log.errors, testing::ElementsAre(HasSubstr("scoreToWin"), HasSubstr("metaEnabled"),
                                                 HasSubstr("targetFPS"), HasSubstr("configurationIndex"),
                                                 HasSubstr("coinsRewards"), HasSubstr("trophyLimit"),
                                                 HasSubstr("WaitTimes"), HasSubstr("ChestGlobalConfigurationIndex"),
                                                 HasSubstr("EconomyConfig.GlobalConfigurationIndex")));
    EXPECT_EQ(App::Instance()->GameInfo().scoreToWin, 4);
    // One bad entry, the ninth, discards the whole remote list and not just itself.
    EXPECT_EQ(RemoteConfigLoader::LeaguesConfiguration->trophyLimit, LeaguesConfiguration().trophyLimit);
    EXPECT_FALSE(App::Instance()->ImprovedAI) << "the good values of the same record count";
}

}  // namespace
