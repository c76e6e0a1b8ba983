#pragma once

#include <memory>
#include <vector>

#include "kit/singleton.h"
#include "menus/tutorial/short_tutorials.h"
#include "menus/tutorial/tutorial_settings.h"

namespace Volley {

// Runs the guided first match, in which the computer serves every rally, and keeps the short tutorials of the matches
// after it. It lasts for the whole run, so its waits belong to the referee and end with the match.
class TutorialManager : public Singleton<TutorialManager> {
public:
    static constexpr float TUTORIAL_STOP_TIME_TRANSITION_DURATION = 0.3f;

    TutorialSettings tutorialSettings;
    std::vector<std::unique_ptr<ShortTutorial>> shortTutorials;  // from level 2 on
    bool PreLeagueBotsEnabled = false;

    static inline Event<> OnReset;  // both sides have been placed for a rally

    int CurrentTutorialStep() const { return _currentTutorialStep; }

    // When the match's scenes have been built: back to the first step.
    void InitGame();
    void DisplayWelcomeMessage();
    void StartInGameTutorial();
    void SetCurrentTutorialStep();
    void ResetPositions();
    void Service();

    void ScoreTutorial();
    void RetryTutorialStep();
    void FinishTutorial();

    ShortTutorial* TryGetShortTutorial(int level) const;
    // Stops time after so many real seconds, and shows the tutorial's hint.
    void DisplayShortTutorial(ShortTutorial& tutorial, float delay);

private:
    const TutorialStep& Step() const { return tutorialSettings.TutorialSteps().at(_currentTutorialStep); }
    void EndRally();
    void OnTutorialProgressUpdated();
    void OnCoachHide();
    void NextTutorialStep();
    void OnTutorialNextStepStarted();

    int _currentTutorialStep = 0;
    int _currentStepProgress = 0;
};

}  // namespace Volley
