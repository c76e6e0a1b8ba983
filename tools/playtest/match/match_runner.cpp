/*
 * Gets a match going and plays it to its end through the driver. StartMatch waits for the menus,
 * clears away a match that is still loaded, sets up one in the profile's league and returns once
 * it is being played. FinishMatch has to come after that, as it records the GameManager that is
 * there. BotSeat works beside them: when a bot is seated, it thinks before each frame that the
 * driver runs.
 */
#include "playtest/match/match_runner.h"

#include <ctime>

#include "app/app.h"
#include "app/loading/loader.h"
#include "engine/scene/scenes.h"
#include "kit/save/save_manager.h"
#include "match/referee/game_manager.h"
#include "match/referee/level_manager.h"
#include "menus/navigation/ui_manager.h"
#include "menus/tabs/ui_tabs_manager.h"
#include "playtest/screen_probe.h"
#include "progression/leagues/leagues_manager.h"
#include "progression/matchmaking/matchmaking_manager.h"

namespace playtest {
namespace {

constexpr double kLoadingSeconds = 30.0;
constexpr double kLongestPoint = 180.0;

int CurrentLeague() {
    const GameSaveData& profile = *SaveManager::currentSave;
    return profile.currentLevel > kMinLevelToUnlockLeagues ? profile.lastLeagueNumber : 0;
}

void Await(Driver& driver, const std::function<bool()>& condition, double seconds, const char* problem) {
    if (!driver.RunUntil(condition, seconds)) throw Failure(problem);
}

}  // namespace

BotSeat::BotSeat(Driver& driver) : driver_(driver) {
    driver.OnBeforeFrame.Subscribe(this, [this] {
        if (bot_) bot_->Think();
    });
}

void BotSeat::Seat(std::optional<Skill> skill) {
    taken_ = skill.has_value();
    bot_.reset();
    // Idle takes the seat but leaves bot_ empty, since Bot refuses that skill.
    if (skill && *skill != Skill::Idle) bot_.emplace(*skill, driver_.Chance());
}

void StartMatch(Driver& driver) {
    Await(
        driver, [] { return UIManager::Instance() && !IsLoadingScreenUp(); }, kLoadingSeconds, "the game did not boot");
    // The old match has to go first: its GameManager could pass the test for a started match below
    // before the new level is there.
    if (GameManager::Instance()) Loader::Instance()->UnloadCurrentLeagueLevel();
    driver.Step();
    UIManager::Instance()->HideAllScreens();
    UITabsManager::Instance()->HideTabs();

    GameInfos& setUp = App::Instance()->GameInfo();
    setUp.isTutorial = false;
    setUp.currentLeagueSelected = LeaguesManager::Instance()->AllLeagues()[CurrentLeague()];
    MatchmakingManager::Instance()->SetUpMatch(*setUp.currentLeagueSelected);
    Loader::Instance()->LoadCurrentLeagueLevel(false);
    const auto started = [] { return GameManager::Instance() && GameManager::Instance()->IsGamePlaying; };
    Await(driver, started, kLoadingSeconds, "the match did not start");
}

MatchRecord FinishMatch(Driver& driver) {
    const std::clock_t cpuAtStart = std::clock();
    // Events are recorded only from here on, so what was played between StartMatch and this call
    // is missing from the tallies.
    MatchRecorder recorder(*GameManager::Instance());
    const auto ended = [&] {
        // Sampling comes before the test, so that the frame in which the match ends is sampled
        // too.
        recorder.AfterFrame();
        return LevelManager::Instance()->HasEnded();
    };
    // The limit leaves room for both sides to reach the full score at 180 s a point: with 5 to
    // win, 2 * 5 * 180 = 1800 s.
    Await(driver, ended, 2 * App::Instance()->GameInfo().scoreToWin * kLongestPoint, "the match did not end");
    MatchRecord record = recorder.Finish();
    record.cpuSeconds = static_cast<double>(std::clock() - cpuAtStart) / CLOCKS_PER_SEC;
    return record;
}

}  // namespace playtest
