/*
 * Builds the main menu's scene from tuning/main_menu_scene.json: the manager, the beach, a virtual
 * camera for each menu view, the real camera with the music, and the two characters. The manager
 * is created first because the helpers write what they make into its fields, which is how it
 * reaches the cameras, skins and effects later.
 */
#include "content/menu_scene/main_menu_scene.h"

#include "content/characters/athlete.h"
#include "content/courts/menu_beach.h"
#include "engine/camera/camera_rig.h"
#include "engine/core/data_node.h"
#include "engine/effects/particle_emitter.h"
#include "engine/render/camera.h"
#include "kit/sound/main_menu_music.h"
#include "menus/scene/main_menu_scene_manager.h"

namespace {

Object& Place(std::string name, const DataNode& data) {
    Object& object = Object::Create(std::move(name));
    object.SetPosition(data["position"].As<Vec3>());
    object.SetRotation(Euler(data["rotation"].As<Vec3>()));
    return object;
}

void AddCameras(MainMenuSceneManager& manager, const DataNode& layout) {
    // The name serves as the key in the layout, as the object's name and, below, as the manager's
    // field, so a renamed shot must change in the file too. The field of view belongs to the shot,
    // while the blend time is one value for all of them.
    const auto shot = [&](const char* name) -> Object& {
        Object& object = Place(name, layout["cameras"][name]);
        auto& camera = object.Add<VirtualCamera>();
        camera.fieldOfView = layout["cameras"][name]["fieldOfView"].As<float>();
        camera.blendSeconds = layout["blendSeconds"].As<float>();
        object.SetActive(false);
        return object;
    };
    manager.vCamStore = shot("vCamStore");
    manager.vCamMain = shot("vCamMain");
    manager.vCamPlay = shot("vCamPlay");
    manager.vCamLineup = shot("vCamLineup");
    manager.vCamZoomCharacter1 = shot("vCamZoomCharacter1");
    manager.vCamZoomCharacter2 = shot("vCamZoomCharacter2");
    // Shots are made inactive, so this one alone is active when the scene starts.
    manager.vCamMain->SetActive(true);

    Object& camera = Object::Create("MainMenuCamera");
    manager._mainMenuCamera = camera.Add<Camera>();
    camera.Add<CameraRig>();
    // The music takes the camera's object as its sound position.
    camera.Add<MainMenuMusic>().soundPosition = camera;
}

void AddCharacters(MainMenuSceneManager& manager, const DataNode& layout) {
    // Both indexes below count on the two entries asked for here.
    const auto places = layout["characters"].Items(2);
    Object& first = Place("Character1", places[0]);
    Object& second = Place("Character2", places[1]);
    manager.characterSkin1 = AddAthlete(first, {.slot = 0, .role = AthleteRole::OnShow});
    manager.characterSkin2 = AddAthlete(second, {.slot = 1, .role = AthleteRole::OnShow});
    // A child of its character, so the effect stays with it wherever it stands.
    manager.upgradeFX1 = first.AddChild("UpgradeFX").Add<ParticleEmitter>("upgrade");
    manager.upgradeFX2 = second.AddChild("UpgradeFX").Add<ParticleEmitter>("upgrade");
    // Takes both skins, so it has to come after they are stored.
    AddMenuTeamColors(manager.Self(), {manager.characterSkin1, manager.characterSkin2});
}

}  // namespace

void BuildMainMenuScene() {
    const DataNode layout = DataNode::LoadAsset("tuning/main_menu_scene.json");
    auto& manager = Object::Create("MainMenuSceneManager").Add<MainMenuSceneManager>();
    DressMenuBeach();
    AddCameras(manager, layout);
    AddCharacters(manager, layout);
}
