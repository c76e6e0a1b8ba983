/*
 * Builds the main menu scene and checks that deck choices change the characters on show and that a
 * tab click moves the camera. The scene is built inside a scope that closes before the first
 * frames run.
 */
#include "content/menu_scene/main_menu_scene.h"

#include "content/sound/sound_content.h"
#include "engine/camera/camera_rig.h"
#include "engine/render/camera.h"
#include "match/skins/character_skin.h"
#include "menus/scene/main_menu_scene_manager.h"
#include "progression/deck/deck_manager.h"
#include "support/progression_test.h"

namespace {

class MainMenuSceneTest : public ProgressionTest {
protected:
    MainMenuSceneTest() {
        content::AddSoundManager(Object::Create("Sound"));
        {
            const BuildScope scene;
            BuildMainMenuScene();
        }
        RunFrames();
    }
};

TEST_F(MainMenuSceneTest, TheCharactersFollowTheDeckAndTheCameraTheTabs) {
    MainMenuSceneManager& menu = *MainMenuSceneManager::Instance();
    // The last argument is the player's slot, counted from 0, so this dresses the second character
    // and the visor goes to the first.
    DeckManager::Instance()->ForceSelect(CardClass::Character, "bruno", 1);
    DeckManager::Instance()->ForceSelect(CardClass::Hat, "visor", 0);
    EXPECT_EQ(menu.characterSkin2->CurrentCharacterModel()->Self().name, "bruno");
    EXPECT_THAT(Profile().currentSkinHatNames, testing::ElementsAre("visor", "sweatband"));

    menu.NotifyClickSubCollectionCharacter2();
    // Gives the camera time to finish its move, since its position is compared exactly.
    RunSeconds(1.0f);
    EXPECT_EQ(App::MainMenuCamera()->Self().Position(), menu.vCamZoomCharacter2->Position());
    EXPECT_FALSE(menu.vCamMain->IsActive());
}

}  // namespace
