/*
 * Builds the screen that closes the tutorial: four coach pages, each with its own pose and line,
 * stored in the screen's four step fields, over a sheet of ink thin enough to see through.
 */
#include "content/ui/screens/menu_screens.h"
#include "menus/start/screen_end_tutorial.h"

namespace Widgets {

void AddEndTutorialScreen(const UiLayers& ui) {
    const auto [screen, body, root] = FullScreen<Screen_EndTutorial>(ui.screens, "Screen_EndTutorial");
    ui.gameScreens.screenEndTutorial = screen;
    root.Look(Looks::Flat(Palette::kInk.WithAlpha(0.35f))).Solid();
    screen.coachStep1 = CoachPage(body, "coachStep1", "thumbs_up", "Coach/trained");
    screen.coachStep2 = CoachPage(body, "coachStep2", "point", "Coach/practice");
    screen.coachStep3 = CoachPage(body, "coachStep3", "cheer", "Coach/ready");
    screen.coachStep4 = CoachPage(body, "coachStep4", "wave", "Coach/leagues");
}

}  // namespace Widgets
