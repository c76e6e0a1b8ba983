#pragma once

#include "services/debug_menu/debug_screen.h"

// Language, camera presets and team colours, for pictures and videos of the game. Nothing here is saved.
class MarketingCustomDebugger : public services::CustomDebugScreen {
public:
    std::string Title() const override { return "Marketing controls"; }
    int OrderIndex() const override { return 1; }
    void SetupScreen(services::DebugScreen& screen) override;
};
