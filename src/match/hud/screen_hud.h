#pragma once

#include <string_view>
#include <vector>

#include "kit/ui/game_screen.h"

namespace engine {
class Image;
class TextLabel;
}  // namespace engine

namespace Volley {
class GestureHint;
class PanelConsumable;
}  // namespace Volley

namespace VARNOKGameKit {

class UIButton;

// The screen of a match: the score board, the transition after each point, the serve timer and the gesture hints.
class Screen_HUD : public GameScreen {
public:
    Handle<Object> scoreBoard;
    Handle<TextLabel> playerName;
    Handle<TextLabel> playerScore;
    Handle<TextLabel> opponentName;
    Handle<TextLabel> opponentScore;

    Handle<Object> transitionScreen;
    // The end of either intro must call Transition_Finished.
    Handle<TransitionPlayer> transitionAnimationTop;
    Handle<TransitionPlayer> transitionAnimationBot;
    Handle<TextLabel> transitionOpponentScore;
    Handle<TextLabel> transitionPlayerScore;
    Handle<Image> opponentImage;
    Handle<TextLabel> txtPlayerName;
    Handle<TextLabel> txtOpponentName;

    Handle<Object> serviceTutorial;
    Handle<Object> newServiceTutorial;
    Handle<GestureHint> newServiceAnimator;
    std::vector<Handle<Object>> serviceInstructions;
    Handle<TextLabel> tm_TimeOut;
    Handle<Object> blockTutorial;
    Handle<Object> matchPoint;
    Handle<PanelConsumable> panelConsumable;
    Handle<UIButton> btnConsumable;

    Event<> OnScoreUpdated;  // the transition has ended

    // The one that the UI scene has registered.
    static Screen_HUD& Current();

    void Display() override;
    void UpdateScore(int botScore, int topScore);
    void Transition_Finished();

    void DisplayServiceTimer(bool value);
    void SetServiceTimer(int value);
    void ShowServiceTutorial(bool show);
    void ShowNewServiceTutorial(bool show);
    void ShowBlockTutorial(bool show);
    void SetServiceInstruction(int index);
    void SetServiceAnimatorLoop(bool value);
    void SetServiceAnimatorState(std::string_view stateName);

private:
    void ShowTransition(bool show);
    void AnnounceMatchPoint();
    void BtnConsumable_OnClick();

    int _botScore = 0;
    int _topScore = 0;
    bool hasShownMatchPointForBot = false;
    bool hasShownMatchPointForTop = false;
    RoutineHandle _matchPointBanner;
};

}  // namespace VARNOKGameKit
