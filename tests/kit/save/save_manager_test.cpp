/*
 * Puts profiles on disk, restarts the engine on the same folder and checks what comes back. Most
 * tests go through two helpers, one that restarts and loads, and one that first stores a given
 * text as the profile. They cover complete fields, odd or unreadable input, old profiles and a
 * reset. The last one forks a process that saves without pause and kills it at a random moment, to
 * show that the profile and the preferences change together or not at all.
 */
#include "kit/save/save_manager.h"

#include <csignal>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>

#include "engine/render/bitmap.h"
#include "engine/storage/preferences.h"
#include "engine/storage/save_store.h"
#include "engine/storage/storage.h"
#include "kit/save/profile_json.h"
#include "progression/chests/locked_chest.h"
#include "support/engine_test.h"

namespace {

class SaveManagerTest : public EngineTest {
public:
    // The base class's members outlive those of this class, so without this the engine would still
    // be running when the folder is removed.
    ~SaveManagerTest() override { run.reset(); }

protected:
    // Restarting on the same folder means that the result can only come from disk. Fetch the
    // reference anew after each call, as loading may replace the profile.
    GameSaveData& Reload() {
        Restart({.dataDirectory = folder.Path()});
        SaveManager::LoadGame();
        return *SaveManager::currentSave;
    }

    GameSaveData& LoadStored(const std::string& text) {
        // The first restart opens the store in this test's folder; the second, below, loads the
        // text just written to it.
        Reload();
        SaveStore::Write(SaveManager::saveName, text);
        return Reload();
    }

    TemporaryFolder folder;
    Log::Capture log;
};

TEST_F(SaveManagerTest, EveryKindOfFieldSurvivesARestart) {
    GameSaveData& save = Reload();
    const Bitmap picture(4, 4, {1, 2, 3, 255});
    SaveStore::WriteImage(kProfilePictureFile, picture);
    save.playerProfilePictureTexture = std::make_shared<Bitmap>(picture);
    save.musicEnabled = false;
    // Too large for 32 bits, so a narrower type on the way would show.
    save.lastLeagueUnlockTimestamp = 1893499200123;
    // Holds a letter outside ASCII and quotation marks, which need escaping in JSON.
    save.playerName = "Zoë \"Z\"";
    save.currentPlayerColor = ColorType::Pink;
    save.leaguesInternalProgression = {0, 40};
    save.currentSkinHatNames[1] = "visor";
    save.equipedItems[1][0] = {"cap", "icons/hat", Rarity::Rare, ItemType::Head};
    save.ownedCharacter["kai"] = {{"kai", "icons/character", Rarity::Character, ItemType::Character}};
    save.TimerChests = {std::make_shared<LockedChest>("classicbag"), std::make_shared<LockedChest>("bigbag")};
    save.TimerChests[1]->_timer.emplace("t", WallClock::Now());
    save.TimerChests[1]->HasAlreadyWatchedRV = true;
    save.FreeChest = std::make_shared<FreeChest>("freebag");
    const std::string written = ProfileJson::Write(save);
    SaveManager::SaveGame();

    const GameSaveData& loaded = Reload();
    EXPECT_EQ(ProfileJson::Write(loaded), written);
    // A field added to or taken from the written profile changes this number; a new one should get
    // a value above as well.
    EXPECT_THAT(DataNode::Parse(written, "profile").Members(), testing::SizeIs(41));
    EXPECT_EQ(*loaded.playerProfilePictureTexture, picture);
    EXPECT_EQ(loaded.TimerChests.at(1)->_timer->Timer(), WallClock::Now());
    // The chest must come back as its own type, not merely as the base it is held by.
    EXPECT_TRUE(dynamic_cast<FreeChest*>(loaded.FreeChest.get()));
    EXPECT_THAT(log.errors, testing::IsEmpty());
}

// An unknown key is ignored and a missing one takes its default, as does a value of the wrong
// type. Numbers out of range move to the nearest limit, so level -3 becomes 1 and league 99
// becomes 8. An empty chest entry is dropped.
TEST_F(SaveManagerTest, OddFieldsTakeTheirDefaultsOrComeIntoRange) {
    const GameSaveData& save = LoadStored(R"({"currentGolds": 70, "future": 1, "currentElo": "high", "currentLevel": -3,
        "lastLeagueNumber": 99, "currentPlayerColor": -2, "currentSkinHatNames": ["one"], "TimerChests": [null]})");
    EXPECT_EQ(save.currentGolds, 70);
    EXPECT_EQ(save.currentGems, 200);
    EXPECT_EQ(save.currentElo, 100);
    EXPECT_EQ(save.currentLevel, 1);
    EXPECT_EQ(save.lastLeagueNumber, 8);
    EXPECT_EQ(save.currentPlayerColor, ColorType::White);
    EXPECT_TRUE(save.TimerChests.empty());
}

TEST_F(SaveManagerTest, AValueThatIsNoProfileIsKeptAside) {
    int number = 0;
    // Text that is not JSON, JSON that is not an object, and an object with no known field. Each
    // leads to a default profile, and the numbering goes on from 1 to 3 within one folder.
    for (const char* text : {"not json", "[1, 2]", R"({"recipe": "soup"})"}) {
        EXPECT_EQ(ProfileJson::Write(LoadStored(text)), ProfileJson::Write({}));
        SaveManager::SaveGame();
        Reload();
        EXPECT_EQ(SaveStore::Read("GameSaveDatas.unreadable-" + std::to_string(++number)), text);
    }
}

// Both conditions count: level 4 is too low, and level 7 with a chest obtained goes through the
// tutorials as usual. The consumables tutorial is not skipped even for level 5.
TEST_F(SaveManagerTest, OnlyAProfilePastLevelFourWithoutAChestSkipsTheTutorials) {
    EXPECT_FALSE(LoadStored(R"({"currentLevel": 4})").doneTutorial);
    EXPECT_FALSE(LoadStored(R"({"currentLevel": 7, "firstLootboxObtained": true})").equipTutorialDone);
    const GameSaveData& old = LoadStored(R"({"currentLevel": 5})");
    EXPECT_TRUE(old.doneTutorial && old.firstLootboxObtained && old.lootboxTutorialDone && old.equipTutorialDone &&
                old.upgradeTutorialDone);
    EXPECT_FALSE(old.consumablesTutorialDone);
}

TEST_F(SaveManagerTest, AResetForgetsTheProfileAndThePreferences) {
    Reload().currentGolds = 5;
    Preferences::SetInt("cards", 1);
    SaveManager::SaveGame();
    SaveManager::ResetSave();
    EXPECT_EQ(Reload().currentGolds, 0);
    EXPECT_TRUE(Preferences::All().empty());
}

// Several pages long and different at each save, so that a torn write would show.
std::string NameFor(int gold) { return std::string(20000 + gold % 7 * 3000, static_cast<char>('a' + gold % 26)); }

// Writes the gold of each save to the pipe as soon as that save is over.
[[noreturn]] void SaveForEver(int pipe) {
    // The condition reports the gold just saved before the next save begins; the first report is
    // the loaded value. Should the write fail, the process leaves through _exit, without the exit
    // handlers inherited from the test.
    for (GameSaveData& save = *SaveManager::currentSave; write(pipe, &save.currentGolds, sizeof(int)) > 0;) {
        save.playerName = NameFor(++save.currentGolds);
        // The same number goes into the preferences, so a save that stored only one of the two
        // would show.
        Preferences::SetInt("cards", save.currentGolds);
        SaveManager::SaveGame();
    }
    _exit(1);
}

TEST_F(SaveManagerTest, AKillInTheMiddleOfSavingLeavesTheOldOrTheNewProfile) {
    Random random(1);
    int killsInsideACommit = 0;
    for (int round = 0; round < 200; ++round) {
        // Shut down before the fork, so that the child does not inherit a running engine but
        // starts its own in Reload.
        run.reset();
        int ends[2];
        ASSERT_EQ(pipe(ends), 0);
        const pid_t saver = fork();
        ASSERT_GE(saver, 0);
        if (saver == 0) {
            close(ends[0]);
            Reload();
            SaveForEver(ends[1]);
        }
        // While this end stayed open here, reading would never report the end of the pipe, and the
        // loop that drains it after the kill would hang.
        close(ends[1]);
        int lastSaved = 0;
        const auto hearOfASave = [&] { return read(ends[0], &lastSaved, sizeof(int)) > 0; };
        ASSERT_TRUE(hearOfASave());
        // Anywhere in the next two saves, however long one takes on this machine.
        const auto before = std::chrono::steady_clock::now();
        ASSERT_TRUE(hearOfASave());
        std::this_thread::sleep_for((std::chrono::steady_clock::now() - before) * 2.0f * random.Value());
        kill(saver, SIGKILL);
        waitpid(saver, nullptr, 0);
        while (hearOfASave()) continue;
        close(ends[0]);
        // SQLite removes this journal when a commit is complete, so one left behind means the kill
        // fell inside it. Look before reloading, since opening the database rolls it back.
        killsInsideACommit += std::filesystem::exists(folder.Path() / "GameSaveDatas.db-journal");

        const GameSaveData& save = Reload();
        // The kill can fall between a finished save and its report: after a last report of 12,
        // both 12 and 13 are right.
        ASSERT_THAT(save.currentGolds, testing::AnyOf(lastSaved, lastSaved + 1));
        ASSERT_EQ(Preferences::GetInt("cards"), save.currentGolds);
        ASSERT_TRUE(save.currentGolds == 0 || save.playerName == NameFor(save.currentGolds));
    }
    // If no kill ever hit a commit, the rounds above would have proved nothing about torn writes.
    EXPECT_GT(killsInsideACommit, 0);
    EXPECT_THAT(log.errors, testing::IsEmpty());
    RecordProperty("killsInsideACommit", killsInsideACommit);
}

}  // namespace
