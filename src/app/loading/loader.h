#pragma once

#include <string>
#include <vector>

#include "engine/render/rendering.h"
#include "kit/singleton.h"

namespace engine {
class Camera;
class Canvas;
}  // namespace engine

class LeagueInfo;

namespace Volley {

class MultiSceneLoaderWithProgress;
struct GameInfos;

// Knows which scenes make up the menu and a match, and starts the match once its scenes are in.
// The "UI" scene is asked for with the first load and stays for the whole run.
class Loader : public Singleton<Loader> {
public:
    static constexpr const char* kUiScene = "UI";
    static constexpr const char* kMainMenuScene = "Level_MainMenu";
    static constexpr const char* kGameScene = "Game";
    static std::string LevelScene(int levelSceneIndex);

    Handle<GameInfos> gameInfos;
    Handle<Camera> loadingCamera;
    Handle<Canvas> loadingCanvas;
    RenderPipeline defaultRenderPipelineAsset;
    RenderPipeline mainMenuRenderPipelineAsset;
    // By season number, from 1.
    std::vector<Handle<LeagueInfo>> leagueInfoOrder;

    // The tutorial match on a first launch, otherwise the menu.
    void StartFirstLoading();
    void LoadMainMenu(bool withUI);
    void LoadCurrentLeagueLevel(bool withUI);
    void UnloadCurrentLeagueLevel();

    int GetCurrentLeagueLevelIndex() const;
    LeagueInfo& GetLeagueInfo(int index) const;

private:
    void OnFirstFrame() override;

    MultiSceneLoaderWithProgress& SceneLoader();
    void Load(bool withUI, std::vector<std::string> scenes);
    void OnAllScenesLoaded();
    void OnCurrentLeagueLevelLoaded();

    bool _firstLoading = true;
    Handle<MultiSceneLoaderWithProgress> _multiSceneLoader;
};

}  // namespace Volley
