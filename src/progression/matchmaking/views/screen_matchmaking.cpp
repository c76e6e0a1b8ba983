/*
 * Plays a timed show around an opponent that is already in gameInfos. Begin resets the screen and
 * stores the set-up, a routine then waits, reveals the opponent and starts the countdown, and at
 * the end it tells UIManager that matchmaking is finished. The visible countdown is advanced by
 * OnFrame, while the kick-off has its own timer in the routine, so the two must be kept in step
 * when a delay changes.
 */
#include "progression/matchmaking/views/screen_matchmaking.h"

#include "app/game_infos.h"
#include "engine/ui/image.h"
#include "engine/ui/localized_label.h"
#include "engine/ui/text_label.h"
#include "engine/ui/transition_player.h"
#include "kit/save/save_manager.h"
#include "kit/sound/sound_manager.h"
#include "kit/ui/ui_button.h"
#include "kit/ui/ui_utils.h"
#include "menus/navigation/ui_manager.h"
#include "progression/leagues/league_info.h"
#include "progression/matchmaking/views/matchmaking_icon_scrolling.h"

namespace VARNOKGameKit {
namespace {

using UIUtils::KiloFormat;

constexpr int kFirstLeagueWithStakes = 2;
constexpr float kSearchingSeconds = 2.0f;
constexpr float kCoachRevealSeconds = 0.3f;
// The countdown runs a second behind, and its last words stay up for the rest of this.
constexpr float kCountdownLag = 1.0f;
// With a startingDelay of 3 the wait is 6 seconds and the countdown ends after 4, so the last
// words stay for 2.
constexpr float kSecondsAfterCountdown = 3.0f;

}  // namespace

void Screen_Matchmaking::StartMatchmakingUI(float duration, GameInfos& gameInfo) {
    Begin(gameInfo, gameInfo.currentLeagueSelected->SeasonNumber >= kFirstLeagueWithStakes);
    // The reel uses the same minimum as Search: for a duration of 1.2 both take 2 seconds, and for
    // 5 both take 5.
    matchmakingIconScrolling->StartScrolling(std::max(duration, kSearchingSeconds));
    StartRoutine(Search(duration));
}

void Screen_Matchmaking::StartBotMatchmakingUI(GameInfos& gameInfo) {
    Begin(gameInfo, false);
    // Begin has to come first, because its reset collects the faces that this call changes.
    matchmakingIconScrolling->ForceBotIcon(gameInfo.opponentInfos.sprite);
    // The details are filled in while the cover is still up; PresentCoach lifts it a moment later.
    ShowOpponent();
    StartRoutine(PresentCoach());
}

void Screen_Matchmaking::EndMatchmakingUI() {
    ShowOpponent();
    revealAnimation->PlayOutro();
}

void Screen_Matchmaking::StartMatchmakingCountdown() {
    Log::Info("StartMatchmakingCountdown");
    countdown = startingDelay;
    updateCountdown = true;
    txtMatchSartingDelay->Self().SetActive(true);
    camembertFillImage->Self().Parent()->SetActive(true);
    // Draws the first number at once, without waiting for the next frame.
    ShowCountdown();
}

void Screen_Matchmaking::ResetScreen() {
    StopRoutines();
    StopMatchmakingCountdown();
    txtDots->Self().SetActive(true);
    txtEnemyName->SetText(Localization::Translate("searching"));
    enemyTrophies->SetText("-");
    matchmakingIconScrolling->ResetScrolling();
    metaGameObject->SetActive(false);
    txtMatchSartingDelay->Self().SetActive(false);
    camembertFillImage->SetFill(0.0f);
    camembertFillImage->Self().Parent()->SetActive(false);
    txtPlayerName->SetText(SaveManager::currentSave->playerName);
    playerTrophies->SetText(KiloFormat(SaveManager::currentSave->currentTrophies));
    btnSettings->Enable(false);
}

void Screen_Matchmaking::OnEnable() {
    // The reset also stops routines, so a search must be started after the screen is enabled or it
    // would be cancelled here.
    ResetScreen();
    SoundManager::Instance()->PlayMatchmakingMusic();
}

void Screen_Matchmaking::OnFrame() {
    if (!updateCountdown) return;
    countdown -= Time::Delta();
    // Lets the countdown run down to -1 before the closing words replace the number.
    if (countdown + kCountdownLag > 0.0f) return ShowCountdown();
    txtMatchSartingDelay->SetTerm("matchwillstart");
    camembertFillImage->Self().Parent()->SetActive(false);
    StopMatchmakingCountdown();
}

void Screen_Matchmaking::Begin(GameInfos& gameInfo, bool withStakes) {
    // A second search replaces one that is still running, which would otherwise load a second match.
    ResetScreen();
    // ShowOpponent reads this later, after the routine's wait, so it has to be set before a
    // routine starts.
    currentGameInfos = gameInfo;
    const LeagueInfo& league = *gameInfo.currentLeagueSelected;
    for (const Handle<TextLabel>& bet : {playerBet, enemyBet}) {
        bet->Self().Parent()->SetActive(withStakes);
        bet->SetText(KiloFormat(league.Cost()));
    }
    txtMutualReward->SetText(KiloFormat(league.CoinReward()));
}

void Screen_Matchmaking::ShowOpponent() {
    const OpponentInfos& opponent = currentGameInfos->opponentInfos;
    txtDots->Self().SetActive(false);
    txtEnemyName->SetText(opponent.name);
    enemyTrophies->SetText(KiloFormat(opponent.trophies));
    InitPlayersStats(*currentGameInfos);
}

void Screen_Matchmaking::ShowCountdown() {
    // The lag would make the first number 4, so the clamp holds it at 3. With a delay of 3, the
    // label shows 3 for two seconds, then 2 and 1 for one second apiece, and the fill goes from 0
    // after the first second to 1 after the fourth.
    const float secondsLeft = std::clamp(std::ceil(countdown + kCountdownLag), 0.0f, startingDelay);
    txtMatchSartingDelay->SetTerm("matchstartsin", {RoundToInt(secondsLeft)});
    camembertFillImage->SetFill((startingDelay - countdown - kCountdownLag) / startingDelay);
}

Routine Screen_Matchmaking::Search(float duration) {
    co_await Seconds(kSearchingSeconds);
    txtEnemyName->SetText(Localization::Translate("connecting"));
    // A duration of 5 leaves 3 seconds of "connecting"; at 2 or less the opponent's name replaces
    // that text straight away.
    if (duration > kSearchingSeconds) co_await Seconds(duration - kSearchingSeconds);
    EndMatchmakingUI();
    StartMatchmakingCountdown();
    co_await WaitForKickOff();
}

Routine Screen_Matchmaking::PresentCoach() {
    StartMatchmakingCountdown();
    // The countdown is already running during this pause, so kick-off comes 0.3 seconds later
    // after its start than in a search.
    co_await Seconds(kCoachRevealSeconds);
    revealAnimation->PlayOutro();
    co_await WaitForKickOff();
}

Routine Screen_Matchmaking::WaitForKickOff() const {
    co_await Seconds(startingDelay + kSecondsAfterCountdown);
    UIManager::Instance()->NotifyMatchmakingFinished();
}

}  // namespace VARNOKGameKit
