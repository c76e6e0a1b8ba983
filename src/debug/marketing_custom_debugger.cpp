/*
 * Fills a debug screen with controls for language, camera and team colours. Each control gets a
 * callback that changes a setting and, where a live object has to follow, asks its manager to
 * update through IfPresent. Camera and pant settings are held in static state rather than in a
 * manager, so they can be changed while no such manager exists. Sections are opened and closed in
 * pairs, and the custom camera section sits inside the camera one.
 */
#include "debug/marketing_custom_debugger.h"

#include "debug/debug_input.h"
#include "debug/if_present.h"
#include "engine/text/localization.h"
#include "kit/camera/camera_manager.h"
#include "match/skins/character_colors_switchers.h"

namespace {

using services::DebugScreen;
using InGame = InGameCharacterColorsSwitcher;
using InMenu = MenuCharactersColorSwitcher;

void AddLanguages(DebugScreen& screen) {
    std::vector<DebugScreen::RadioButton> buttons;
    for (const Language& language : Localization::Languages()) {
        const bool current = language.name == Localization::CurrentLanguage().name;
        // The name is copied into the callback, which runs long after this loop has ended.
        buttons.push_back({language.name, current, [name = language.name] { Localization::SetLanguage(name); }});
    }
    screen.BeginSection("Language");
    screen.AddRadioGroup(buttons);
    screen.EndSection();
}

// The choice is stored first and applied second, so it is kept even when there is no CameraManager
// to apply it to.
std::function<void()> SwitchCameraTo(DebugCamType type) {
    return [type] {
        CameraManager::ChangeCurrentDebugCamType(type);
        IfPresent (&CameraManager::SetDebugCamType)();
    };
}

// One function serves vectors and floats: the pointer to member picks the field, and T ties the
// field's type to the parser's result, so a mismatched pair does not compile.
template <class T>
void AddPresetInput(DebugScreen& screen, std::string_view what, const std::string& defaultText,
                    T DebugCamPreset::*field, T (*parse)(const std::string&)) {
    // The screen is captured by reference and must outlive its button. Text that cannot be parsed
    // arrives as zero and is still written to the preset.
    const auto submit = [&screen, field, parse](const std::string& text) {
        (*CameraManager::StaticDebugCamPreset_Custom).*field = parse(text);
        screen.Refresh();
        IfPresent (&CameraManager::UpdateCustomPreset)();
    };
    // Reads the field anew at each call, so the button can show the present value and not the
    // default text.
    const auto read = [field] { return DebugInput::Format((*CameraManager::StaticDebugCamPreset_Custom).*field); };
    screen.AddInputButton(fmt::format("Update the custom {}", what), defaultText, submit, read);
}

void AddCustomPreset(DebugScreen& screen) {
    const std::pair<const char*, Vec3 DebugCamPreset::*> vectors[] = {
        {"follow offset", &DebugCamPreset::FollowOffset},
        {"aim offset", &DebugCamPreset::AimOffset},
        {"player service position", &DebugCamPreset::PlayerServicePosition},
        {"player service rotation", &DebugCamPreset::PlayerServiceRotation},
        {"opponent service position", &DebugCamPreset::OpponentServicePosition},
        {"opponent service rotation", &DebugCamPreset::OpponentServiceRotation},
    };
    screen.BeginSection("Camera custom");
    // The default follows the "x y z" form that ParseVector demands.
    for (const auto& [what, field] : vectors) AddPresetInput(screen, what, "0 0 0", field, DebugInput::ParseVector);
    AddPresetInput(screen, "minimum distance", "9", &DebugCamPreset::MinimumDistance, DebugInput::ParseFloat);
    AddPresetInput(screen, "maximum distance", "13", &DebugCamPreset::MaximumDistance, DebugInput::ParseFloat);
    screen.EndSection();
}

void AddCamera(DebugScreen& screen) {
    screen.BeginSection("Camera");
    screen.AddLabel("Camera type");
    screen.AddRadioGroup({{"Normal", true, SwitchCameraTo(DebugCamType::Normal)},
                          {"CPI", false, SwitchCameraTo(DebugCamType::CPI)},
                          {"Custom", false, SwitchCameraTo(DebugCamType::Custom)}});
    AddCustomPreset(screen);
    screen.EndSection();
}

// The menu shows only the player's own two.
void AddPantToggle(DebugScreen& screen, std::string_view who, bool& inGame, bool* inMenu = nullptr) {
    // The callback keeps a reference and a pointer to the flags, so both must outlive the screen.
    // The match's flag is set and shown first; a null inMenu ends it there, otherwise the menu's
    // flag and material follow.
    screen.AddToggle(fmt::format("Pant on {}", who), inGame, [&inGame, inMenu](bool on) {
        inGame = on;
        IfPresent (&InGame::UpdateMaterial)();
        if (!inMenu) return;
        *inMenu = on;
        IfPresent (&InMenu::UpdateMaterial)();
    });
}

void AddColors(DebugScreen& screen) {
    screen.BeginSection("Colors");
    // The manager is looked up when the button is pressed, so the screen can be built before a
    // match exists.
    screen.AddButton("Randomize every colors", IfPresent(&InGame::RandomizeEveryColors));
    screen.AddButton("Randomize players colors", IfPresent(&InGame::RandomizePlayersColors));
    screen.AddButton("Randomize opponents colors", IfPresent(&InGame::RandomizeOpponentsColors));
    // Dereferencing reaches the bool that the switcher holds, and &* turns the menu's one into the
    // plain pointer that AddPantToggle takes.
    AddPantToggle(screen, "player 1", *InGame::Player1_Pant, &*InMenu::Player1_Pant);
    AddPantToggle(screen, "player 2", *InGame::Player2_Pant, &*InMenu::Player2_Pant);
    AddPantToggle(screen, "opponent 1", *InGame::Opponent1_Pant);
    AddPantToggle(screen, "opponent 2", *InGame::Opponent2_Pant);
    screen.EndSection();
}

}  // namespace

void MarketingCustomDebugger::SetupScreen(DebugScreen& screen) {
    AddLanguages(screen);
    AddCamera(screen);
    AddColors(screen);
}
