#pragma once

#include "kit/ui/game_screen.h"
#include "kit/ui/ui_button.h"

class HideWhenNoRecentLeague;

namespace VARNOKGameKit {

class Screen_Shop : public GameScreen {
public:
    // Only without the card game, which has the tab bar to leave by.
    Handle<UIButton> btn_close;
    Handle<HideWhenNoRecentLeague> LeagueOffers;

    void Display() override;

private:
    void OnCreate() override;
};

}  // namespace VARNOKGameKit
