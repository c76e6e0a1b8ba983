#pragma once

#include <functional>
#include <vector>

#include "kit/ui/game_screen.h"
#include "menus/tutorial/tutorial_settings.h"

namespace engine {
class LocalizedLabel;
}

namespace Volley {
class CoachDisplay;
class TutorialStepProgress;
}  // namespace Volley

namespace VARNOKGameKit {

class UIButton;

// The screen of the guided match: the coach's pages, the lesson's progress, the gesture hints and, on a replay,
// a way home.
class Screen_HUDTutorial : public GameScreen {
public:
    Handle<CoachDisplay> coachDisplay;
    TutorialSettings tutorialSettings;
    Handle<Object> tutorial;  // holds the four hints
    Handle<Object> serviceTutorial;
    Handle<Object> passTutorial;
    Handle<Object> attackTutorial;
    Handle<Object> digTutorial;
    Handle<TutorialStepProgress> progressSteps;
    Handle<LocalizedLabel> rulesetLocalize;
    Handle<UIButton> btnHome;

    Event<> OnScoreUpdated;  // progress has been shown, or pages that lead back to play are over
    Event<> OnCoachHide;
    Event<> OnHomeButtonClicked;  // and confirmed

    void DisplayCoachPassAndAttack();
    void DisplayCoachDive();
    void DisplayCoachStamina();
    void DisplayCoachTiming0();

    void ShowServiceTutorial() { ShowHint(serviceTutorial); }
    void ShowPassTutorial() { ShowHint(passTutorial); }
    void ShowAttackTutorial() { ShowHint(attackTutorial); }
    void ShowDigTutorial() { ShowHint(digTutorial); }
    void HideTutorial() { ShowHint({}); }

    // Lights the next ball.
    void UpdateProgress();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    // The lessons of stamina and timing take the progress row away while their pages are up.
    void Coach(std::vector<Handle<Object>> pages, bool hidesProgress, std::function<void()> afterwards = {});
    void TurnPage();
    void ShowRule(int step);
    void ShowHint(Handle<Object> hint);
    void AskToGoHome();

    std::vector<Handle<Object>> pagesLeft_;
    std::function<void()> afterPages_;
};

}  // namespace VARNOKGameKit
