/*
 * Ties scene names to the functions that build them. Nothing is built here, as the functions are
 * handed over and not called, and the levels add their own.
 */
#include "content/scenes.h"

#include "app/loading/loader.h"
#include "content/boot/boot_scene.h"
#include "content/match/game_scene.h"
#include "content/match/level_scene.h"
#include "content/menu_scene/main_menu_scene.h"
#include "content/ui/ui_scene.h"
#include "engine/scene/scenes.h"

void DefineScenes() {
    Scenes::Define(kBootScene, BuildBootScene);
    Scenes::Define(Loader::kUiScene, BuildUiScene);
    Scenes::Define(Loader::kMainMenuScene, BuildMainMenuScene);
    Scenes::Define(Loader::kGameScene, BuildGameScene);
    DefineLevelScenes();
}
