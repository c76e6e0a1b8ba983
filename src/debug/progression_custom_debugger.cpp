/*
 * Offers buttons for leagues, rewards, cards and match results, and handles typed values for
 * equipment and upgrade levels. Most buttons go straight to a manager through IfPresent. Typed
 * text passes through DebugInput first, then changes the deck or the save, and a refresh of the
 * remembered screen follows.
 */
#include "debug/progression_custom_debugger.h"

#include "app/app.h"
#include "debug/cheatcode.h"
#include "debug/debug_input.h"
#include "debug/if_present.h"
#include "kit/save/save_manager.h"
#include "menus/navigation/ui_manager.h"
#include "menus/upgrades/upgrade_panel.h"
#include "progression/deck/deck_manager.h"

namespace {

// A save must be loaded before any of the upgrade level methods run.
GameSaveData& Profile() { return *SaveManager::currentSave; }

}  // namespace

void ProgressionCustomDebugger::SetupScreen(services::DebugScreen& screen) {
    // Remembered for Refresh, which the text handlers call after this method has returned.
    thisScreen = screen;
    screen.BeginSection("In menu");
    screen.AddButton("Unlock League 1", IfPresent(&App::UnlockLeague1));
    screen.AddButton("Unlock all leagues", IfPresent(&App::UnlockAllLeagues));
    screen.AddButton("Simulate victory", IfPresent(&Cheatcode::SimulateVictory));
    screen.AddButton("Collect 50 of every card", IfPresent(&DeckManager::Debug_Give50OfEveryCard));
    // The number is a zero-based league index, and Cheatcode clamps it to the leagues that exist.
    screen.AddInputButton("Get equipment from League", "8",
                          [this](const std::string& text) { GetEquipmentFromLeague(text); });
    screen.EndSection();

    screen.BeginSection("In game");
    screen.AddButton("Force win", IfPresent(&Cheatcode::ForceWin));
    screen.AddButton("Force loose", IfPresent(&Cheatcode::ForceLoose));
    screen.EndSection();
}

// Passes the profile's own field by reference, so SetUpgradeLevel writes straight into the save.
// The speed and stamina versions work the same way.
void ProgressionCustomDebugger::SetNewStrengthUpgradeLevel(const std::string& text) {
    SetUpgradeLevel(Profile().strengthUpgradeLevel, text);
}

void ProgressionCustomDebugger::SetNewSpeedUpgradeLevel(const std::string& text) {
    SetUpgradeLevel(Profile().speedUpgradeLevel, text);
}

void ProgressionCustomDebugger::SetNewStaminaUpgradeLevel(const std::string& text) {
    SetUpgradeLevel(Profile().staminaUpgradeLevel, text);
}

std::string ProgressionCustomDebugger::GetNewStrengthUpgradeLevel() {
    return std::to_string(Profile().strengthUpgradeLevel);
}

std::string ProgressionCustomDebugger::GetNewSpeedUpgradeLevel() { return std::to_string(Profile().speedUpgradeLevel); }

std::string ProgressionCustomDebugger::GetNewStaminaUpgradeLevel() {
    return std::to_string(Profile().staminaUpgradeLevel);
}

void ProgressionCustomDebugger::GetEquipmentFromLeague(const std::string& text) {
    const int league = DebugInput::ParseInteger(text);
    // Without a Cheatcode instance the deck stays as it is, but the screen is still refreshed.
    if (const auto cheats = Cheatcode::Instance()) cheats->GetEquipmentFromLeague(league);
    Refresh();
}

void ProgressionCustomDebugger::SetUpgradeLevel(int& level, const std::string& text) {
    // Negative numbers become 0, and so does unreadable text, because ParseInteger returns 0 for
    // it: "-3" and "abc" both reset the level.
    level = std::max(DebugInput::ParseInteger(text), 0);
    SaveManager::SaveGame();
    // The level is saved by now, and the panel is only told to show it. Where there is no
    // UIManager, the new level still stands.
    if (const auto ui = UIManager::Instance()) ui->UpgradePanel()->UpdateValues();
    Refresh();
}

void ProgressionCustomDebugger::Refresh() const {
    // Does nothing until SetupScreen has run, so the setters can also be called without a screen.
    if (thisScreen) thisScreen->Refresh();
}
