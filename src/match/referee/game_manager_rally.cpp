/*
 * Runs rallies in a loop: Service arms the judging and has one team serve, launches update who
 * attacks and who defends, and a dead ball becomes a point. Score stops the judging and makes the
 * scorer the next server. After a delay, UpdateScore either reports the result to LevelManager or
 * refreshes the HUD, whose reply calls the next Service. In a tutorial, dead balls go to
 * TutorialManager and no point is given. The attacker and the defender are set at a launch, so a
 * ball can be judged only after one.
 */
#include "app/game_infos.h"
#include "kit/camera/camera_manager.h"
#include "kit/feedback/game_feedback.h"
#include "kit/sound/sound_manager.h"
#include "match/ball/ball.h"
#include "match/court/court.h"
#include "match/court/court_side.h"
#include "match/hud/reconnect_screen.h"
#include "match/hud/screen_hud.h"
#include "match/player/volley_character.h"
#include "match/referee/game_manager.h"
#include "match/referee/level_manager.h"
#include "match/trails/ui_fx_manager.h"
#include "menus/navigation/ui_manager.h"
#include "menus/tutorial/tutorial_manager.h"

// A rally as the referee sees it, from the serve to the point.
namespace VARNOKGameKit {
namespace {

void Call(const std::string& word, Vec3 position) { UIFXManager::Instance()->Gamefeedback()->Show(word, position); }

}  // namespace

void GameManager::ResetPositions() {
    topSide->ResetPositionsRandom();
    bottomSide->ResetPositions();
    Ball::Instance()->ClearEffects();
    topSide->ResetState();
    bottomSide->ResetState();
    // Raised last, so that listeners find both sides placed and their state reset.
    OnGameNextStep.Raise();
}

// Needs serviceTeam to be set. Score leaves the scorer in it, so after a point the team that won
// it serves.
void GameManager::Service(bool reposition) {
    if (reposition) ResetPositions();
    Service(*serviceTeam);
}

void GameManager::Service(Team& team) {
    CameraManager& camera = *CameraManager::Instance();
    camera.ResumeCamera();
    Ball& ball = *Ball::Instance();
    // Resubscribing keeps a single subscription even when a serve is called again with no
    // StopJudging in between.
    ball.OnTouchedGround.Resubscribe(this, &GameManager::OnBallTouchedTheGround);
    ball.OnTouchedNet.Resubscribe(this, &GameManager::OnBallTouchedTheNet);
    ball.OnOutside.Resubscribe(this, &GameManager::OnBallOutside);
    judging_ = true;
    camera.ResetState();
    camera.AddTargetCircle();
    camera.AddBall(true);
    // Runs a frame later, so it copies the side and looks the camera up again instead of holding
    // references to locals.
    After(NextFrame(), [side = team.side] {
        CameraManager& rig = *CameraManager::Instance();
        side == Side::Top ? rig.EnableOpponentServiceCamera() : rig.EnablePlayerServiceCamera();
    });
    serviceTeam = &team;
    bottomSide->FocusBothPlayers();
    // The first serve after ServeFirst is passed true, and later ones false.
    team.courtSide->Serve(std::exchange(_firstService, false));
}

// OnLaunch stays subscribed, which is why Ball_OnLaunched has to test judging_ for itself.
void GameManager::StopJudging() {
    judging_ = false;
    Ball& ball = *Ball::Instance();
    for (auto* deadBall : {&ball.OnTouchedGround, &ball.OnTouchedNet, &ball.OnOutside}) deadBall->UnsubscribeAll(this);
}

void GameManager::Ball_OnLaunched(LaunchPtr launch) {
    if (!judging_) return;  // a hit stop can let go of the ball after the point
    CameraManager::Instance()->DisableServiceCamera();
    _lastLaunch = launch;
    Court::Instance()->EnableNet(true);
    // Set before the early return below, so that a pass within a team's own half also makes it the
    // attacker for ScorerAt.
    attacker = &TeamOf(launch->originSide->Side());
    defender = &TeamAgainst(attacker->side);
    const bool crosses = Court::Instance()->IsInOppositeCourtSide(attacker->side, launch->endPosition);
    // A launch from the bottom side that ends in the top half goes on to the defence; one that
    // stays at home stops here. A block goes on wherever it ends.
    if (!crosses && launch->type != LaunchType::Block) return;
    // In a tutorial only the bottom team is sent to defend from here.
    if (!gameInfos->isTutorial || defender == BotTeam()) defender->courtSide->Defend(launch);
    Ball::Instance()->OnChangeSide.Resubscribe(this, &GameManager::Ball_OnChangeSide);
}

// Runs once per subscription: the net is enabled at a judged launch and disabled when the ball
// changes side.
void GameManager::Ball_OnChangeSide() {
    Ball::Instance()->OnChangeSide.Unsubscribe(this, &GameManager::Ball_OnChangeSide);
    Court::Instance()->EnableNet(false);
}

void GameManager::Side_OnReceive(VolleyCharacter& sender, VolleyCharacter& target, LaunchPtr launch) {
    // The block belongs to the team facing the launch: one from the bottom side gives the chance
    // to the top team.
    TeamAgainst(launch->originSide->Side()).courtSide->StartBlockOpportunity(sender.Self(), target.Self(), launch);
}

void GameManager::Side_OnPreparingToSmash(VolleyCharacter& spiker, LaunchPtr launch) {
    TeamAgainst(launch->originSide->Side()).courtSide->UpdateBlockTargets(spiker.Self(), Ball::Instance()->Self());
}

void GameManager::OnBallTouchedTheGround(Vec3 position) {
    CameraManager::Instance()->StopCamera();
    if (gameInfos->isTutorial) {
        // Judged by the landing place alone: the half opposite the bottom team passes the step,
        // whoever launched last.
        const bool won = Court::Instance()->IsInOppositeCourtSide(botTeam->side, position);
        return won ? TutorialManager::Instance()->ScoreTutorial() : TutorialManager::Instance()->RetryTutorialStep();
    }
    Call("score", position);
    Score(ScorerAt(position), true, true);
}

void GameManager::OnBallTouchedTheNet(Vec3 position) {
    CameraManager::Instance()->StopCamera();
    if (gameInfos->isTutorial) return TutorialManager::Instance()->RetryTutorialStep();
    Call("Net", position);
    SoundManager::Instance()->PlayOnce("VoiceNet");
    Score(ScorerAt(position), true, true);
}

void GameManager::OnBallOutside(Vec3 position) {
    CameraManager::Instance()->StopCamera();
    Call("out", position);
    SoundManager::Instance()->PlayOnce("VoiceOut");
    if (gameInfos->isTutorial) return TutorialManager::Instance()->RetryTutorialStep();
    // The position is left out on purpose of the rule: ScorerAt could give the attacker a ball
    // that went out beyond the opposite half, whereas out counts against the side that launched
    // last.
    Score(TeamAgainst(_lastLaunch->originSide->Side()), false, false);
}

// If the bottom team attacked, a ball in the top half is its point, and one in its own half is the
// top team's. Needs attacker and defender to be set.
GameManager::Team& GameManager::ScorerAt(Vec3 position) const {
    return Court::Instance()->IsInOppositeCourtSide(attacker->side, position) ? *attacker : *defender;
}

void GameManager::Score(Team& team, bool slowDown, bool soundPoint) {
    ++team.score;
    topSide->Idle();
    bottomSide->Idle();
    Log::Info("{} scored! {} points", team.side == Side::Top ? "Top" : "Bottom", team.score);
    // Without this, the same ball could be judged again during the transition and score twice.
    StopJudging();
    serviceTeam = &team;
    if (soundPoint) SoundManager::Instance()->PlayOnce("VoicePoint");
    SoundManager::Instance()->PlayRandomFromList("Sifflet");
    if (slowDown) SlowDown(slowDownDuration);
    // Only the camera is prepared here; the result is reported by UpdateScore, after the delay.
    if (HasWon(team)) {
        const auto winners = team.courtSide->Players();
        CameraManager::Instance()->InitVictoryCamera(winners[0]->Self(), winners[1]->Self());
    }
    // Counted in game seconds: 0.4 + 0.4 = 0.8 by default, and longer in real time while slow
    // motion lasts.
    After(Seconds(scoreTransitionDelay + slowDownDuration), [this] { UpdateScore(); });
    timePaused = WallClock::Now();
}

bool GameManager::HasWon(const Team& team) const { return team.score >= gameInfos->scoreToWin; }

void GameManager::UpdateScore() {
    UIManager::Instance()->GameScreens().reconnectScreen->Hide();
    // The match can be settled during the delay; a late call must neither report a second result
    // nor lead to a serve.
    if (settled_) return;
    if (HasWon(*botTeam)) return LevelManager::Instance()->NotifyLevelCompleted();
    if (HasWon(*topTeam)) return LevelManager::Instance()->NotifyLevelFailed();
    Screen_HUD& hud = Screen_HUD::Current();
    hud.DisplayServiceTimer(false);
    hud.ShowNewServiceTutorial(false);
    hud.ShowServiceTutorial(false);
    hud.ShowBlockTutorial(false);
    hud.UpdateScore(botTeam->score, topTeam->score);
    hud.OnScoreUpdated.Resubscribe(this, &GameManager::ScreenHUD_OnScoreUpdated);
}

void GameManager::ScreenHUD_OnScoreUpdated() {
    Screen_HUD::Current().OnScoreUpdated.Unsubscribe(this, &GameManager::ScreenHUD_OnScoreUpdated);
    // Tested again, because the match can also be settled while the HUD is updating.
    if (!settled_) Service(true);
}

}  // namespace VARNOKGameKit
