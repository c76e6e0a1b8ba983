/*
 * Drives the match screen through a match. Display clears what the last match left behind, then
 * each point runs in two halves: UpdateScore covers the score board with the transition and starts
 * the intro of the side that scored, and Transition_Finished brings the board back, raises
 * OnScoreUpdated and announces match point if it is due. The two halves share the remembered
 * scores, so UpdateScore has to come first. The remaining methods switch the timer and the gesture
 * hints, and fade the consumable panel around them.
 */
#include "match/hud/screen_hud.h"

#include "app/app.h"
#include "engine/ui/image.h"
#include "engine/ui/text_label.h"
#include "engine/ui/transition_player.h"
#include "engine/ui/ui_tween.h"
#include "kit/save/save_manager.h"
#include "kit/sound/sound_manager.h"
#include "kit/ui/ui_button.h"
#include "match/hud/gesture_hint.h"
#include "menus/navigation/ui_manager.h"
#include "menus/popups/popup_manager.h"
#include "progression/consumables/consumables_manager.h"
#include "progression/consumables/views/panel_consumable.h"

namespace VARNOKGameKit {
namespace {

constexpr float kBumpDelay = 0.9f;
constexpr float kBumpSeconds = 0.2f;
constexpr Vec3 kBumpPunch{1.2f};
constexpr Color kBumpColor = Color::Hex(0xFFEB04);
constexpr float kMatchPointSeconds = 1.5f;  // real
constexpr float kTimerJump = 1.5f;
constexpr float kTimerSettleSeconds = 0.5f;

// The label keeps the old score through the delay and changes as the punch starts. The tint goes
// out and back in two loops of 0.1 s, which together match the 0.2 s punch.
void BumpScore(int score, Handle<TextLabel> scoreText, float delay) {
    // Captures by copy, because the callback runs long after this function has returned.
    Tween::PunchScale(scoreText->Self(), kBumpPunch, kBumpSeconds).Delay(delay).OnStart([=] {
        scoreText->SetText(std::to_string(score));
    });
    UiTween::Tint(scoreText, kBumpColor, 0.5f * kBumpSeconds).Delay(delay).Loops(2, LoopType::Yoyo);
}

}  // namespace

Screen_HUD& Screen_HUD::Current() { return *UIManager::Instance()->GameScreens().screenHUD; }

void Screen_HUD::Display() {
    GameScreen::Display();
    PopupManager::Instance()->HideCurrentPopup();
    hasShownMatchPointForBot = hasShownMatchPointForTop = false;
    // Must agree with the zeros put into the labels below, or the first UpdateScore would compare
    // with the last match's result.
    _botScore = _topScore = 0;
    const OpponentInfos& opponent = App::Instance()->GameInfo().opponentInfos;
    for (const auto& name : {playerName, txtPlayerName}) name->SetText(SaveManager::currentSave->playerName);
    for (const auto& name : {opponentName, txtOpponentName}) name->SetText(opponent.name);
    for (const auto& score : {playerScore, opponentScore, transitionPlayerScore, transitionOpponentScore}) {
        score->SetText("0");
    }
    // An opponent without a sprite leaves the present image in place.
    if (opponent.sprite) opponentImage->SetSprite(opponent.sprite);
    ShowTransition(false);
    // Whatever the last match left showing.
    for (const auto& overlay : {matchPoint, serviceTutorial, newServiceTutorial, blockTutorial})
        overlay->SetActive(false);
    DisplayServiceTimer(false);
    panelConsumable->Self().SetActive(App::Instance()->AreConsumablesEnabled() &&
                                      ConsumablesManager::Instance()->CanUseBooster());
    btnConsumable->OnClick.Resubscribe(this, &Screen_HUD::BtnConsumable_OnClick);
}

void Screen_HUD::BtnConsumable_OnClick() {
    // Display checked this at the start of the match, and the answer may have changed by the time
    // of the click.
    if (!ConsumablesManager::Instance()->CanUseBooster()) return;
    ConsumablesManager::Instance()->UseBooster();
    panelConsumable->UseBooster();
}

void Screen_HUD::ShowTransition(bool show) {
    scoreBoard->SetActive(!show);
    transitionScreen->SetActive(show);
}

void Screen_HUD::UpdateScore(int botScore, int topScore) {
    ShowTransition(true);
    panelConsumable->FadeOut();
    // The exchange stores the new score and yields the old one, so only a side whose score changed
    // is animated: from 3-2 to 4-2, the bottom intro alone plays.
    if (std::exchange(_botScore, botScore) != botScore) {
        transitionAnimationBot->PlayIntro();
        BumpScore(botScore, transitionPlayerScore, kBumpDelay);
    }
    if (std::exchange(_topScore, topScore) != topScore) {
        transitionAnimationTop->PlayIntro();
        BumpScore(topScore, transitionOpponentScore, kBumpDelay);
    }
    // The score board is hidden by now, so its labels can change at once, without waiting for the
    // bump.
    playerScore->SetText(std::to_string(botScore));
    opponentScore->SetText(std::to_string(topScore));
}

void Screen_HUD::Transition_Finished() {
    ShowTransition(false);
    OnScoreUpdated.Raise();
    // With 5 points to win this is 4, the score from which one more point ends the match.
    const int matchPointScore = App::Instance()->GameInfo().scoreToWin - 1;
    const auto reaches = [&](int score, bool& shown) {
        // The flag is touched only once the score is high enough, so a side is announced at most
        // once in a match.
        return score >= matchPointScore && !std::exchange(shown, true);
    };
    if (reaches(_botScore, hasShownMatchPointForBot) || reaches(_topScore, hasShownMatchPointForTop))
        AnnounceMatchPoint();
    panelConsumable->FadeIn();
}

void Screen_HUD::AnnounceMatchPoint() {
    matchPoint->SetActive(true);
    // The timer of an earlier banner would otherwise hide this one too soon.
    _matchPointBanner.Stop();
    // Counted in real time, so a change of the game's speed does not alter how long the banner
    // stays.
    _matchPointBanner = After(RealSeconds(kMatchPointSeconds), [this] { matchPoint->SetActive(false); });
    SoundManager::Instance()->PlayOnce("VoiceMatchPoint");
}

void Screen_HUD::DisplayServiceTimer(bool value) { tm_TimeOut->Self().SetActive(value); }

void Screen_HUD::SetServiceTimer(int value) {
    tm_TimeOut->SetText(std::to_string(value));
    // A settle still running from the previous value would go on writing the same scale.
    Tween::KillAll(tm_TimeOut->Self());
    Tween::Scale(tm_TimeOut->Self(), 1.0f, kTimerSettleSeconds).From(kTimerJump).Ease(Ease::Linear);
}

void Screen_HUD::ShowServiceTutorial(bool show) {
    serviceTutorial->SetActive(show);
    show ? panelConsumable->FadeIn() : panelConsumable->FadeOut();
}

void Screen_HUD::ShowNewServiceTutorial(bool show) {
    newServiceTutorial->SetActive(show);
    show ? panelConsumable->FadeOut() : panelConsumable->FadeIn();
}

void Screen_HUD::ShowBlockTutorial(bool show) {
    blockTutorial->SetActive(show);
    panelConsumable->FadeOut();
}

void Screen_HUD::SetServiceInstruction(int index) {
    // An index out of range leaves the present page and the panel as they are.
    if (index < 0 || index >= std::ssize(serviceInstructions)) return;
    for (const auto& page : serviceInstructions) page->SetActive(page == serviceInstructions[index]);
    panelConsumable->FadeOut();
}

void Screen_HUD::SetServiceAnimatorLoop(bool value) { newServiceAnimator->SetLoop(value); }

void Screen_HUD::SetServiceAnimatorState(std::string_view stateName) { newServiceAnimator->Play(stateName); }

}  // namespace VARNOKGameKit
