#pragma once

#include "kit/ui/game_screen.h"
#include "kit/ui/ui_button.h"
#include "menus/end_level/ui_end_level_reward_display.h"

namespace VARNOKGameKit {

// The score of a finished match, then its recap. The referee has settled coins and trophies already; this
// screen grants the winner's chest and the reward of a video.
class Screen_EndLevel : public GameScreen {
public:
    Color baseColor;
    Handle<UIButton> btn_Continue;
    Handle<Object> screenScore;
    Handle<Object> screenRecap;
    // Real seconds.
    float delayToDisplayRecap = 2.0f;
    Handle<TextLabel> txtRewardTitle;
    Handle<TextLabel> txtMutualGoldReward;
    Handle<Object> txtLeaguesToUnlock;
    Handle<FadeGroup> gameGoldRewardCanvasGroup;

    // A trophy count is hidden with its parent.
    Handle<TextLabel> txtScorePlayerScreenScore;
    Handle<TextLabel> txtPlayerName;
    Handle<TextLabel> txtPlayerTrophies;
    Handle<TextLabel> txtPlayerReward;
    Handle<Object> txtPlayerVictory;
    Handle<UIEndLevelRewardDisplay> rewardDisplayPlayer;

    Handle<TextLabel> txtScoreOpponentScreenScore;
    Handle<TextLabel> txtOpponentName;
    Handle<TextLabel> txtOpponentTrophies;
    Handle<TextLabel> txtOpponentReward;
    Handle<Object> txtopponentVictory;
    Handle<Image> opponentImage;
    Handle<UIEndLevelRewardDisplay> rewardDisplayOpponent;

    Handle<Object> rvContainer;
    Handle<UIButton> rvButton;
    Handle<TextLabel> rvText;
    Handle<TextLabel> rvValue;
    Handle<UIButton> btn_CompareAttributes;

    Event<> OnClickContinue;

    using GameScreen::Display;
    void Display(bool playerWon);

private:
    void OnCreate() override;
    // The win is saved when the game is put away or closed, so its chest cannot wait for the recap.
    void OnAppPause(bool /*paused*/) override { GrantChest(); }
    void OnAppQuit() override { GrantChest(); }

    void ShowSides();
    bool DrawVideoOffer() const;
    void OfferVideo();
    void BeginRecap();
    void DisplayRecapScreen();
    void ShowPot();
    void AnimateTrophies();
    // Gives the winner's chest at the first call after a win, and nothing at later ones.
    void GrantChest();
    void RV_OnCompleted(bool success);
    void Continue();
    void Compare();

    bool didPlayerWon = false;
    int rvReward = 0;
    int coinReward = 0;
    int trophyReward = 0;
    std::string _rvName = "double_coins";
    bool chestIsDue = false;
    const ChestConfig* chestWon = nullptr;
    bool isLeaving = false;
};

}  // namespace VARNOKGameKit
