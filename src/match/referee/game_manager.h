#pragma once

#include <optional>

#include "engine/core/wall_clock.h"
#include "engine/tween/tween.h"
#include "kit/enums/side.h"
#include "kit/singleton.h"
#include "match/flight/launch_data.h"

class LeagueInfo;

namespace Volley {
struct DifficultySettings;
struct GameInfos;
}  // namespace Volley

namespace VARNOKGameKit {

// The referee of one match: calls the serves, sends each side to defend, judges dead balls, and settles the result.
class GameManager : public Singleton<GameManager> {
public:
    // Its first frame places the sides, which must have had their own by then.
    static constexpr int kCallOrder = 10;

    struct Team {
        explicit Team(CourtSide& teamSide);

        Handle<CourtSide> courtSide;
        Side side;
        int score = 0;
    };

    Handle<GameInfos> gameInfos;
    Handle<CourtSide> topSide;     // the computer's
    Handle<CourtSide> bottomSide;  // the player's
    int eloGain = 50;
    int eloLoss = 25;
    int minimumElo = 100;
    bool randomServesFirst = true;
    bool topServesFirst = true;
    float scoreTransitionDelay = 0.4f;  // game seconds
    float slowDownDuration = 0.4f;      // real seconds
    float slowDownValue = 0.4f;
    bool IsGamePlaying = false;  // a loss leaves it set

    static inline Event<> OnGameNextStep;  // both teams have been placed for a serve

    // The remote flags during a match, and fixed answers in the menus.
    static bool StaminaEnabled();
    static bool TimingEnabled();
    static bool BlockEnabled();
    static bool TimedServiceEnabled();
    static bool EarlyAttackEnabled();
    static bool MetaEnabled();
    static int CurrentLeague();
    static float UpgradeMultiplier();

    CourtSide& TopSide() const;
    CourtSide& BottomSide() const;
    // Null until the level starts.
    Team* TopTeam() { return topTeam ? &*topTeam : nullptr; }
    Team* BotTeam() { return botTeam ? &*botTeam : nullptr; }
    Team* ServiceTeam() const { return serviceTeam; }
    void SetServiceTeam(Team& team) { serviceTeam = &team; }
    float SlowDownDuration() const { return slowDownDuration; }
    const DifficultySettings& GetDifficulty() const;

    void OnLevelStarted();
    void Service(bool reposition);
    void Service(Team& team);
    void ResetPositions();
    // Until the next serve, a dead ball is not judged.
    void StopJudging();
    bool IsJudging() const { return judging_; }

    void StopTime(float transitionDuration);
    void ResumeTime();
    void SlowDown(float duration);

    // The settlement; LevelManager makes sure that there is only one.
    void OnLevelCompleted();
    void OnLevelFailed();
    int EloGain() const;
    int EloLoss() const;

    // The simulated disconnection: the computer scores for the seconds that the player was away.
    void AwardPoints(int timeElapsed);

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDestroy() override;
    void OnAppPause(bool paused) override;

    void InitSkins();
    void InitGame();
    void InitStats();
    void ServeFirst();
    Team& TeamOf(Side side) { return side == Side::Top ? *topTeam : *botTeam; }
    Team& TeamAgainst(Side side) { return side == Side::Bottom ? *topTeam : *botTeam; }

    void Ball_OnLaunched(LaunchPtr launch);
    void Ball_OnChangeSide();
    void Side_OnReceive(VolleyCharacter& sender, VolleyCharacter& target, LaunchPtr launch);
    void Side_OnPreparingToSmash(VolleyCharacter& spiker, LaunchPtr launch);
    void OnBallTouchedTheGround(Vec3 position);
    void OnBallTouchedTheNet(Vec3 position);
    void OnBallOutside(Vec3 position);
    Team& ScorerAt(Vec3 position) const;
    void Score(Team& team, bool slowDown, bool soundPoint);
    bool HasWon(const Team& team) const;
    void UpdateScore();
    void ScreenHUD_OnScoreUpdated();

    void LeaveTheCourt();
    void SettleWin(const LeagueInfo& league);
    void GameFinishedEvent(bool victory);
    void CalculateTimeMissed();

    Team* attacker = nullptr;  // launched the ball last
    Team* defender = nullptr;
    std::optional<Team> topTeam;
    std::optional<Team> botTeam;
    Tween _timeTween;
    bool _firstService = true;
    LaunchPtr _lastLaunch;
    Team* serviceTeam = nullptr;
    Moment timePaused = WallClock::Now();
    bool judging_ = false;
    bool settled_ = false;
};

}  // namespace VARNOKGameKit
