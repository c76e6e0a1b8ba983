/*
 * Counts the rating down by the match's loss and raises OnClickContinue when the button is
 * pressed.
 */
#include "kit/level_template/screen_level_failed.h"

#include "engine/tween/tween.h"
#include "kit/save/save_manager.h"
#include "match/referee/game_manager.h"

namespace VARNOKGameKit {
namespace {

constexpr float kCountDelay = 0.5f;
constexpr float kCountSeconds = 1.0f;

}  // namespace

void Screen_LevelFailed::Display() {
    GameScreen::Display();
    btnContinue->OnClick.Resubscribe(this, &Screen_LevelFailed::Btn_Continue_OnClick);
    btnContinue->Enable(true);

    const int elo = SaveManager::currentSave->currentElo;
    const int loss = GameManager::Instance()->EloLoss();
    rating_addition->SetText(std::to_string(loss));
    // With a rating of 100 and a loss of 8, the label runs from 100 to 92. The saved rating is
    // only read here.
    const auto show = [this, elo](float lost) { rating->SetText(std::to_string(elo - RoundToInt(lost))); };
    // The tween waits half a second, and until then the label would keep its former text.
    show(0.0f);
    Tween::Value(this, 0.0f, static_cast<float>(loss), kCountSeconds, show).Delay(kCountDelay);
}

void Screen_LevelFailed::Display(int goldReward) {
    Display();
    txtGoldReward->SetText("+" + std::to_string(goldReward));
}

void Screen_LevelFailed::Hide() {
    GameScreen::Hide();
    btnContinue->OnClick.Unsubscribe(this, &Screen_LevelFailed::Btn_Continue_OnClick);
}

void Screen_LevelFailed::Btn_Continue_OnClick() {
    OnClickContinue.Raise();
    // Stays off until Display enables it again.
    btnContinue->Enable(false);
}

}  // namespace VARNOKGameKit
