/*
 * Turns requests for the menu or a match into lists of scenes, and finishes the set-up when the
 * scene loader reports them loaded. Each request goes through Load, which subscribes the common
 * handler; a match adds a second handler that starts play. The handlers unsubscribe as they run,
 * so each serves one load. The selected league in gameInfos decides which level scene is loaded
 * and later unloaded.
 */
#include "app/loading/loader.h"

#include "app/game_infos.h"
#include "app/loading/multi_scene_loader_with_progress.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "kit/save/save_manager.h"
#include "match/hud/screen_hud.h"
#include "match/referee/level_manager.h"
#include "menus/navigation/ui_manager.h"
#include "menus/tutorial/tutorial_manager.h"
#include "progression/leagues/league_info.h"
#include "services/publisher/publisher.h"

namespace Volley {
namespace {

// Game seconds from the end of a load until the loaded scenes take over.
constexpr float kSettleSeconds = 0.1f;

}  // namespace

std::string Loader::LevelScene(int levelSceneIndex) { return fmt::format("Level_{}", levelSceneIndex); }

void Loader::StartFirstLoading() {
    SaveManager::currentSave->IsFirstLaunch() ? LoadCurrentLeagueLevel(true) : LoadMainMenu(true);
}

void Loader::LoadMainMenu(bool withUI) { Load(withUI, {kMainMenuScene}); }

void Loader::LoadCurrentLeagueLevel(bool withUI) {
    Load(withUI, {kGameScene, LevelScene(GetCurrentLeagueLevelIndex())});
    // Subscribing after the load has begun is early enough, because the scene loader waits at
    // least one frame before it raises the event.
    SceneLoader().OnAllScenesLoaded.Subscribe(this, &Loader::OnCurrentLeagueLevelLoaded);
    Rendering::SetPipeline(defaultRenderPipelineAsset);
    if (Scenes::IsLoaded(kMainMenuScene)) Scenes::Unload(kMainMenuScene);
}

// The level's name is worked out again from the selected league, so the selection must still be
// the one that was loaded.
void Loader::UnloadCurrentLeagueLevel() {
    Scenes::Unload(LevelScene(GetCurrentLeagueLevelIndex()));
    Scenes::Unload(kGameScene);
}

int Loader::GetCurrentLeagueLevelIndex() const {
    // Seasons 0 and 1 both give index 0, and season 3 gives index 2.
    return GetLeagueInfo(std::max(gameInfos->currentLeagueSelected->SeasonNumber, 1) - 1).levelSceneIndex;
}

LeagueInfo& Loader::GetLeagueInfo(int index) const {
    ENSURE(index >= 0 && index < std::ssize(leagueInfoOrder), "there is no such league");
    return *leagueInfoOrder[index];
}

void Loader::OnFirstFrame() {
    loadingCamera->Self().SetActive(true);
    loadingCanvas->Self().SetActive(true);
}

MultiSceneLoaderWithProgress& Loader::SceneLoader() {
    if (!_multiSceneLoader) _multiSceneLoader = Self().Get<MultiSceneLoaderWithProgress>();
    return *_multiSceneLoader;
}

void Loader::Load(bool withUI, std::vector<std::string> scenes) {
    // The interface goes to the front of the list, so its load is requested before the others.
    if (withUI) scenes.insert(scenes.begin(), kUiScene);
    SceneLoader().LoadScenes(scenes);
    SceneLoader().OnAllScenesLoaded.Subscribe(this, &Loader::OnAllScenesLoaded);
    loadingCamera->Self().SetActive(true);
}

void Loader::OnAllScenesLoaded() {
    SceneLoader().OnAllScenesLoaded.Unsubscribe(this, &Loader::OnAllScenesLoaded);
    After(Seconds(kSettleSeconds), [this] { loadingCamera->Self().SetActive(false); });

    const Handle<Scene> menu = Scenes::Find(kMainMenuScene);
    // A match load ends here when the menu is not loaded, which keeps the pipeline that
    // LoadCurrentLeagueLevel chose.
    if (!menu) return;
    // The exchange lets the publisher be told once per run, when the menu is first in, even if a
    // tutorial match was loaded before it.
    if (std::exchange(_firstLoading, false)) services::Publisher::NotifyGameInteractable();
    Scenes::SetActive(*menu);
    Rendering::SetPipeline(mainMenuRenderPipelineAsset);
}

void Loader::OnCurrentLeagueLevelLoaded() {
    SceneLoader().OnAllScenesLoaded.Unsubscribe(this, &Loader::OnCurrentLeagueLevelLoaded);
    const Handle<LevelManager> level = LevelManager::Instance();
    Scenes::SetActive(level->Self().OwningScene());
    // The tutorial gets its welcome message instead: neither the delayed start nor the HUD below
    // is reached.
    if (gameInfos->isTutorial) return TutorialManager::Instance()->DisplayWelcomeMessage();
    level->After(Seconds(kSettleSeconds), [level] { level->StartCurrentLevel(); });
    UIManager::Instance()->DisplayGameScreen(UIManager::Instance()->GameScreens().screenHUD);
}

}  // namespace Volley
