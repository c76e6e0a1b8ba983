#pragma once

#include "kit/ui/game_screen.h"

namespace VARNOKGameKit {

// Waits for the tap that begins the guided match.
class Screen_StartTutorial : public GameScreen {
public:
    void Display() override;

private:
    void OnFrame() override;

    bool hasClicked = false;
};

}  // namespace VARNOKGameKit
