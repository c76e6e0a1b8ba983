#pragma once

#include "kit/ui/game_screen.h"

namespace VARNOKGameKit {

// Lies over the match while a lost connection is simulated. It never becomes the current screen.
class Reconnect_Screen : public GameScreen {
public:
    void Show() { Self().SetActive(true); }
    void Hide() override { Self().SetActive(false); }
};

}  // namespace VARNOKGameKit
