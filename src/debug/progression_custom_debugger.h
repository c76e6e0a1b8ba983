/*
 * Declares a debug screen, sorted at index 0, through which three upgrade levels are written and
 * read as text.
 */
#pragma once

#include "kit/prelude.h"
#include "services/debug_menu/debug_screen.h"

// League unlocks, simulated victories, equipment and match results.
class ProgressionCustomDebugger : public services::CustomDebugScreen {
public:
    std::string Title() const override { return "Progression controls"; }
    int OrderIndex() const override { return 0; }
    void SetupScreen(services::DebugScreen& screen) override;

    // These save the profile.
    void SetNewStrengthUpgradeLevel(const std::string& text);
    void SetNewSpeedUpgradeLevel(const std::string& text);
    void SetNewStaminaUpgradeLevel(const std::string& text);
    // Static, so a level can be read without an instance of the screen; the setters need one.
    static std::string GetNewStrengthUpgradeLevel();
    static std::string GetNewSpeedUpgradeLevel();
    static std::string GetNewStaminaUpgradeLevel();

private:
    void GetEquipmentFromLeague(const std::string& text);
    // The level comes by reference, so the caller picks which number the text changes.
    void SetUpgradeLevel(int& level, const std::string& text);
    void Refresh() const;

    Handle<services::DebugScreen> thisScreen;
};
