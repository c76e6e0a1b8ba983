#pragma once

#include "engine/ui/text_label.h"
#include "kit/ui/game_screen.h"
#include "kit/ui/ui_button.h"

namespace VARNOKGameKit {

// The screen of a failed level, which counts the rating down.
class Screen_LevelFailed : public GameScreen {
public:
    Handle<TextLabel> txtGoldReward;
    Handle<TextLabel> rating;
    Handle<TextLabel> rating_addition;
    Handle<UIButton> btnContinue;
    Event<> OnClickContinue;

    void Display() override;
    void Display(int goldReward);
    void Hide() override;

private:
    void Btn_Continue_OnClick();
};

}  // namespace VARNOKGameKit
