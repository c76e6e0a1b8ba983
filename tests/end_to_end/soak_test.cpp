#include <csignal>
#include <set>
#include <thread>

#include "engine/storage/preferences.h"
#include "kit/prelude.h"
#include "kit/save/save_manager.h"
#include "playtest/league_start.h"
#include "playtest/profile_access.h"
#include "progression/chests/locked_chest.h"
#include "support/play_test.h"
#include "support/process.h"

namespace {

// These are the short forms; bench/soak sets the variables for the long ones.
int Amount(const char* variable, int shortForm) {
    const char* value = std::getenv(variable);
    return value ? std::atoi(value) : shortForm;
}

// All that the player owns: balances, waiting chests, and each card's copies and level.
std::string Possessions(const GameSaveData& profile) {
    std::string text = fmt::format("gold {} gems {}", profile.currentGolds, profile.currentGems);
    for (const auto& chest : profile.TimerChests) text += " " + chest->ChestID;
    for (const auto& [key, value] : Preferences::All()) {
        if (key.starts_with("QZ_DeckSave_Card")) text += fmt::format(" {}={}", key, std::get<int>(value));
    }
    return text;
}

class SoakTest : public PlayTest, public Tracked {};

TEST_F(SoakTest, AMonkeyLeavesAGameThatCanStillBePlayed) {
    constexpr int kInputsBetweenLooks = 250;
    const std::array configs = {"{}",
                                R"({"GameConfiguration": {"consumablesEnabled": true, "PlayerDisconnect": true}})",
                                R"({"GameConfiguration": {"metaEnabled": false}})"};
    skipsGuidedMatch = false;
    for (int seed = Amount("SOAK_FIRST_SEED", 0), left = Amount("SOAK_SEEDS", 3); left > 0; ++seed, --left) {
        SCOPED_TRACE(fmt::format("seed {}", seed));
        const Log::Capture log;
        Quit();
        settings.engine = {.seed = static_cast<uint64_t>(seed)};
        Configure(configs[seed % configs.size()]);
        if (seed % 2 == 1) playtest::StartAtLeague(Game(), seed / 2 % 8 + 1);

        for (int inputs = 0; inputs < Amount("SOAK_INPUTS", 500); inputs += kInputsBetweenLooks) {
            Play(fmt::format("monkey {}", kInputsBetweenLooks));
            const GameSaveData& profile = *SaveManager::currentSave;
            ASSERT_GE(std::min({profile.currentGolds, profile.currentGems, profile.currentTrophies,
                                profile.staminaConsumableCount}),
                      0);
        }
        EXPECT_EQ(ErrorOf("career 1"), "");
        // The simulated disconnection reports every absence as an error.
        EXPECT_THAT(std::set(log.errors.begin(), log.errors.end()),
                    testing::Each(testing::StartsWith("Game Paused for")));
    }
}

// A run repeats exactly, and between two frames no exchange is half made. So whatever a killed run leaves on the disk
// must be something that the same run owned between two frames: never loot beside its chest, or an upgrade unpaid.
TEST_F(SoakTest, AKilledCareerLeavesNoExchangeHalfMade) {
    const std::string career = "career 8";
    std::set<std::string> owned;
    skipsGuidedMatch = false;
    settings.engine = {};
    Game().OnBeforeFrame.Subscribe(this, [&owned] { owned.insert(Possessions(playtest::Profile())); });
    owned.insert(Possessions(playtest::Profile()));
    playtest::StartAtLeague(Game(), 2);
    Play(career + "\nwait 0.1");
    Quit();

    const auto start = [&](const TemporaryFolder& folder) {
        return fmt::format("exec {} --league 2 --data-dir '{}' <<< '{}'", Process::Program("playtest"),
                           folder.Path().string(), career);
    };
    const auto before = std::chrono::steady_clock::now();
    ASSERT_EQ(Process(start(dataDirectory)).Wait(), 0);
    const auto wholeRun = std::chrono::steady_clock::now() - before;

    Random random(Amount("SOAK_FIRST_SEED", 0));
    for (int kill = 0; kill < Amount("SOAK_KILLS", 6); ++kill) {
        const TemporaryFolder folder;
        Process victim(start(folder));
        std::this_thread::sleep_for(wholeRun * random.Value());
        victim.Signal(SIGKILL);
        victim.Wait();

        const Log::Capture log;
        const Engine next({.dataDirectory = folder.Path()});
        SaveManager::LoadGame();
        EXPECT_THAT(log.errors, testing::IsEmpty());
        EXPECT_TRUE(owned.contains(Possessions(*SaveManager::currentSave))) << Possessions(*SaveManager::currentSave);
    }
}

}  // namespace
