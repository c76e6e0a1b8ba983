#pragma once

#include "kit/ui/game_screen.h"

namespace VARNOKGameKit {

// The coach's pages, tapped through: two after the guided match, and two when the leagues open.
class Screen_EndTutorial : public GameScreen {
public:
    // The steps that it can be opened at.
    static constexpr int kGuidedMatchStep = 0;
    static constexpr int kLeaguesStep = 2;

    Handle<Object> coachStep1;
    Handle<Object> coachStep2;
    Handle<Object> coachStep3;
    Handle<Object> coachStep4;
    int step = kGuidedMatchStep;

    // After the second page of the guided match.
    Event<> OnClickContinue;

    void SetStep(int value) { step = value; }

private:
    void OnEnable() override;
    void OnFrame() override;

    void ShowPage(Handle<Object> page);
};

}  // namespace VARNOKGameKit
