/*
 * Closes a match and turns its result into changes to the profile. LeaveTheCourt comes first and
 * sets settled_, which late callbacks test before they go on; then rating, trophies and league
 * progress change within their limits, and analytics and the end screen follow. Winning the guided
 * match skips the rewards. Time spent away from the app is handled here too: it becomes points for
 * the computer, the last of which goes through Score and so leads to the next serve.
 */
#include "app/analytics/analytics_helper.h"
#include "app/app.h"
#include "app/config/remote_config_loader.h"
#include "engine/input/input.h"
#include "kit/camera/camera_manager.h"
#include "kit/save/save_manager.h"
#include "kit/sound/sound_manager.h"
#include "match/ball/ball.h"
#include "match/court/court_side.h"
#include "match/hud/reconnect_screen.h"
#include "match/hud/screen_hud.h"
#include "match/referee/game_manager.h"
#include "match/referee/level_manager.h"
#include "match/serve/service.h"
#include "menus/navigation/ui_manager.h"
#include "menus/start/screen_end_tutorial.h"
#include "progression/leagues/league_info.h"
#include "progression/leagues/leagues_manager.h"

// What a won or a lost match does to the profile, and what it costs to leave one.
namespace VARNOKGameKit {
namespace {

constexpr float kUnderdogShare = 0.5f;  // of the rating by which the opponent was ahead
constexpr int kSecondsPerMissedPoint = 10;
constexpr int kSimulatedAbsence = 50;  // seconds, for the Tab key

GameSaveData& Profile() { return *SaveManager::currentSave; }

int& ProgressIn(const LeagueInfo& league) { return Profile().leaguesInternalProgression.at(league.SeasonNumber); }

// Keeps progress between 0 and the league's limit. With a limit of 100, 95 + 10 gives 100, and 5 -
// 10 gives 0.
void AddProgress(const LeagueInfo& league, int trophies) {
    ProgressIn(league) = std::max(0, std::min(ProgressIn(league) + trophies, league.TrophyLimit()));
}

// With the limit enabled, a win pays only what still fits: a reward of 10 at 95 of 100 pays 5, and
// at 100 it pays nothing. Progress must therefore be read before AddProgress raises it.
int TrophiesForWinning(const LeagueInfo& league) {
    if (!LeaguesManager::Instance()->TrophyLimitEnabled()) return league.TrophyReward();
    return std::min(league.TrophyReward(), std::max(0, league.TrophyLimit() - ProgressIn(league)));
}

float AveragePassCount(const CourtSide& side) {
    // A side that received nothing reports 0 rather than dividing by zero.
    if (side.TotalReceiveCount() == 0) return 0.0f;
    return static_cast<float>(side.TotalPassCount()) / static_cast<float>(side.TotalReceiveCount());
}

}  // namespace

// Beating a stronger opponent pays more: with the default gain of 50, a player at 1100 who beats
// one at 1200 gets 50 + 100 * 0.5 = 100. A weaker opponent still pays the full 50.
int GameManager::EloGain() const {
    const int lead = std::max(0, gameInfos->opponentInfos.elo - Profile().currentElo);
    return eloGain + RoundToInt(static_cast<float>(lead) * kUnderdogShare);
}

// A loss never takes the rating below the minimum: with the defaults, 110 loses 10, 1000 loses 25,
// and 100 or less loses nothing.
int GameManager::EloLoss() const { return std::min(eloLoss, std::max(0, Profile().currentElo - minimumElo)); }

void GameManager::LeaveTheCourt() {
    // Set first, so that an UpdateScore or HUD reply still pending finds the match closed and
    // calls no further serve.
    settled_ = true;
    StopJudging();
    Ball::Instance()->OnLaunch.UnsubscribeAll(this);
    for (const auto& side : {topSide, bottomSide}) {
        side->OnReceive.UnsubscribeAll(this);
        side->OnPreparingToSmash.UnsubscribeAll(this);
        side->Service().ForceDisableService();
        side->Idle();
    }
}

void GameManager::OnLevelCompleted() {
    IsGamePlaying = false;
    LeaveTheCourt();
    // Reads the flag and clears it in one step, so the branch still knows that this was the guided
    // match while gameInfos no longer says so.
    if (std::exchange(gameInfos->isTutorial, false)) {
        GameFinishedEvent(true);
        UIManager::Instance()->GameScreens().screenEndTutorial->step = Screen_EndTutorial::kGuidedMatchStep;
        UIManager::Instance()->DisplayEndTutorial();
    } else {
        // Settled before the event is sent, so that analytics reports the balances after the
        // reward.
        SettleWin(*gameInfos->currentLeagueSelected);
        GameFinishedEvent(true);
        CameraManager::Instance()->EnableVictoryCamera();
        bottomSide->Win();
        topSide->Lose();
    }
    SoundManager::Instance()->PlayOnce(LevelManager::Instance()->VictorySoundString());
}

void GameManager::SettleWin(const LeagueInfo& league) {
    // Only wins in the last league reached extend the streak, and league 0 does not count.
    if (league.SeasonNumber == Profile().lastLeagueNumber && league.SeasonNumber > 0) ++Profile().lastLeagueWinStreak;
    AnalyticsHelper::SendItemTransactionEvent(TransactionItemType::gold, league.CoinReward(), 0, TransactionType::In,
                                              TransactionCurrency::free, TransactionPlacement::game_won,
                                              CurrentLeague());
    App::Instance()->AddGolds(league.CoinReward());
    // Worked out once, before AddProgress, so that the balance and the league progress receive the
    // same number.
    const int trophies = TrophiesForWinning(league);
    App::Instance()->AddTrophies(trophies);
    UIManager::Instance()->DisplayEndLevelScreen(true);
    Profile().currentElo += EloGain();
    AddProgress(league, trophies);
}

void GameManager::OnLevelFailed() {
    LeaveTheCourt();
    const LeagueInfo& league = *gameInfos->currentLeagueSelected;
    // Capped by the trophies held in the last league: a loss of 10 with 4 left takes 4. The same
    // figure is then taken from the league progress.
    const int loss = std::min(league.TrophyLoss(), Profile().lastLeagueTrophies);
    Profile().lastLeagueWinStreak = 0;
    SoundManager::Instance()->PlayOnce("Defeat");
    CameraManager::Instance()->EnableVictoryCamera();
    topSide->Win();
    bottomSide->Lose();
    App::Instance()->RemoveTrophies(loss);
    Profile().currentElo -= EloLoss();
    AddProgress(league, -loss);
    // Trophies, rating, progress and streak have all been changed by now, so the save holds the
    // whole loss.
    SaveManager::SaveGame();
    GameFinishedEvent(false);
    UIManager::Instance()->DisplayEndLevelScreen(false);
}

void GameManager::GameFinishedEvent(bool victory) {
    SoundManager::Instance()->PlayOnce("EndSifflet");
    const GameSaveData& profile = Profile();
    // The teams do not exist until the level starts, so their scores fall back to 0.
    services::Analytics::GameFinished(victory, static_cast<float>(profile.currentTrophies),
                                      std::to_string(profile.currentLevel - 1),
                                      {{"trophies_balance", profile.currentTrophies},
                                       {"player_score", botTeam ? botTeam->score : 0},
                                       {"opponent_score", topTeam ? topTeam->score : 0},
                                       {"league_number", CurrentLeague()},
                                       {"coins_blance", profile.currentGolds},
                                       {"power_level", profile.strengthUpgradeLevel},
                                       {"move_speed_level", profile.speedUpgradeLevel},
                                       {"stamina_level", profile.staminaUpgradeLevel}});
    services::Analytics::CustomEvent("AveragePassCount", {{"levelNumber", profile.currentTrophies},
                                                          {"player_average", AveragePassCount(*bottomSide)},
                                                          {"opponent_average", AveragePassCount(*topSide)}});
}

void GameManager::OnFrame() {
    // The Tab key stands in for an absence of 50 seconds: (50 - 1) / 10 = 4 points and one more,
    // if the cap allows.
    if (Input::KeyPressed(Key::Tab)) AwardPoints(kSimulatedAbsence);
}

void GameManager::OnAppPause(bool paused) {
    if (!paused) CalculateTimeMissed();
}

void GameManager::CalculateTimeMissed() {
    // The cast drops the fraction, so 10.9 seconds count as 10 and cost nothing.
    const int64_t seconds = std::chrono::duration_cast<std::chrono::seconds>(WallClock::Now() - timePaused).count();
    AwardPoints(RoundToInt(static_cast<double>(seconds)));
}

// One point for each ten seconds begun after the first ten, and one more; never the winning one.
void GameManager::AwardPoints(int timeElapsed) {
    if (!Profile().doneTutorial || !RemoteConfigLoader::GameConfiguration->PlayerDisconnect) return;
    Log::Error("Game Paused for {} seconds", timeElapsed);
    // Restarted even when no point follows, so that the same seconds are not counted again next
    // time.
    timePaused = WallClock::Now();
    // The order matters: botTeam is dereferenced last, after IsGamePlaying has shown that the
    // level started. settled_ is needed as well, because a loss leaves IsGamePlaying set.
    if (timeElapsed <= kSecondsPerMissedPoint || !IsGamePlaying || settled_ || HasWon(*botTeam)) return;
    if (gameInfos->isTutorial) return;
    // The cap leaves room for the point that Score adds: playing to 5 from 0, 50 seconds give
    // min(4, 3) = 3, and Score makes it 4. From 3 the cap is 0 and nothing is awarded.
    const int missed = std::min((timeElapsed - 1) / kSecondsPerMissedPoint, gameInfos->scoreToWin - 2 - topTeam->score);
    if (missed < 1) return;
    // Shows the score from before the absence; the new one follows when Score's delayed
    // UpdateScore runs.
    Screen_HUD::Current().UpdateScore(botTeam->score, topTeam->score);
    UIManager::Instance()->GameScreens().reconnectScreen->Show();
    for (const auto& side : {bottomSide, topSide}) side->Service().ForceDisableService();
    ResumeTime();  // a tutorial may have stopped it
    // A transition that is under way must not call the serve before this point has had its own.
    Screen_HUD::Current().OnScoreUpdated.UnsubscribeAll(this);
    topTeam->score += missed;
    // Adds the last point and, by way of its transition, brings about the next serve.
    Score(*topTeam, false, true);
}

}  // namespace VARNOKGameKit
