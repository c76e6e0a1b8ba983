/*
 * Sets up aids for developers: a cheat object, a debug menu of three pages, a frame-rate readout
 * and an example of a flight path. The buttons of the shortcuts page act on the Cheatcode object
 * that AddDebugTools adds beside the menu, so the two belong together. The flight path is
 * separate: AddFlightPathDemo creates an object of its own and takes no parent.
 */
#include "content/debug/debug_tools.h"

#include "content/ui/widgets.h"
#include "debug/cheatcode.h"
#include "debug/debug_input.h"
#include "debug/fps_display.h"
#include "debug/if_present.h"
#include "debug/marketing_custom_debugger.h"
#include "debug/parabola_examples.h"
#include "debug/progression_custom_debugger.h"
#include "engine/render/debug_lines.h"
#include "engine/ui/canvas.h"
#include "services/debug_menu/debug_menu.h"

namespace {

using namespace Widgets;

constexpr int kReadoutCanvasOrder = 300;

// Beside the computer's half of the court (7 m wide), which the match camera keeps in view. The flight stays clear
// of the net's plane, where a fence keeps players to their halves.
constexpr Vec3 kDemoStart{-4.3f, 0.5f, 1.0f};
// With the court's side 3.5 m from its middle line, x = -4.3 is 0.8 m outside it, and the flight
// covers 6 m along z.
constexpr Vec3 kDemoEnd{-4.3f, 0.0f, 7.0f};
constexpr float kDemoHeight = 4.0f;

// Buttons for the cheats that the other two pages leave out.
class ShortcutsPage final : public services::CustomDebugScreen {
public:
    std::string Title() const override { return "Shortcuts"; }
    int OrderIndex() const override { return 2; }

    void SetupScreen(services::DebugScreen& screen) override {
        screen.BeginSection("Wallet");
        // IfPresent makes a button's callback out of a member function of Cheatcode, so a new
        // cheat without arguments needs only a line like this.
        screen.AddButton("Add gold", IfPresent(&Cheatcode::AddMoney));
        screen.AddButton("Add gems", IfPresent(&Cheatcode::AddGem));
        screen.AddInputButton("Add trophies", "50", [](const std::string& text) {
            // This cheat takes a number, so it calls the instance itself and relies on the
            // Cheatcode object being there. A negative entry counts as 0, so the button cannot
            // take trophies away.
            Cheatcode::Instance()->AddTrophies(std::max(DebugInput::ParseInteger(text), 0));
        });
        screen.EndSection();
        // AddChests begins and ends its own section, so it is called after the wallet's has ended.
        AddChests(screen);
        screen.BeginSection("Other");
        screen.AddButton("Normal time scale", IfPresent(&Cheatcode::EnableTimeScale));
        screen.AddButton("Reset the booster tutorial", IfPresent(&Cheatcode::ResetConsumabeTutorial));
        screen.AddButton("Start the booster tutorial", IfPresent(&Cheatcode::StartConsumableTutorial));
        // The first argument is read once, while the page is being set up; after that, changes go
        // through SetShown.
        screen.AddToggle("Debug lines", DebugLines::Shown(), DebugLines::SetShown);
        screen.EndSection();
    }

private:
    static void AddChests(services::DebugScreen& screen) {
        screen.BeginSection("Chests");
        screen.AddButton("Open the free bag", IfPresent(&Cheatcode::OpenFreeLootbox));
        screen.AddButton("Open a classic bag", IfPresent(&Cheatcode::OpenClassicLootbox));
        screen.AddButton("Open a medium bag", IfPresent(&Cheatcode::OpenMediumLootbox));
        screen.AddButton("Open a big bag", IfPresent(&Cheatcode::OpenBigLootbox));
        screen.AddButton("Open a king bag", IfPresent(&Cheatcode::OpenKingLootbox));
        screen.AddButton("Open the default bag", IfPresent(&Cheatcode::OpenDefaultLootbox));
        screen.AddButton("Add a timed bag", IfPresent(&Cheatcode::AddRandomTimedChest));
        screen.AddButton("Clear the timed bags", IfPresent(&Cheatcode::ClearAllRandomTimedChests));
        screen.EndSection();
    }
};

void AddFrameRateText(Object& parent) {
    const Widget canvas = parent.AddChild("Screen_Debug");
    canvas.Add<Canvas>(kReadoutCanvasOrder);
    const Widget text =
        Label(canvas, "fpsDisplay", {}, Styles::kSmall.Sized(30.0f)).Size(200.0f, 40.0f).At(Anchor::kTop);
    // The counter and the screen below share this one label.
    text.Add<FPSDisplay>().fpsText = text;
    canvas.Add<Screen_Debug>().fpsDisplay = text;
}

}  // namespace

void AddDebugTools(Object& parent) {
    parent.AddChild("Cheatcode").Add<Cheatcode>();
    auto& menu = parent.AddChild("DebugMenuHost").Add<services::DebugMenu>();
    // The menu is given ownership of its pages, so nothing here keeps a pointer to them.
    menu.AddScreen(std::make_unique<ProgressionCustomDebugger>());
    menu.AddScreen(std::make_unique<MarketingCustomDebugger>());
    menu.AddScreen(std::make_unique<ShortcutsPage>());
    AddFrameRateText(parent);
    // Lines start out shown; the toggle on the shortcuts page can hide them.
    DebugLines::SetShown(true);
}

void AddFlightPathDemo() {
    Object& demo = Object::Create("ParabolaExamples");
    auto& example = demo.Add<ParabolaExamples>();
    example.m_height = kDemoHeight;
    // The match's own flights read the world's gravity, which must stay as it is.
    example.m_useGravityCustom = false;
    // The ends are children of the demo object, so moving it takes the whole path along.
    example.m_startPoint = demo.AddChild("StartPoint", kDemoStart);
    example.m_endPoint = demo.AddChild("EndPoint", kDemoEnd);
}
