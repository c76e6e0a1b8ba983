#pragma once

#include <memory>
#include <string>
#include <vector>

#include "kit/prelude.h"

namespace engine {
class Slider;
class TextLabel;
struct SceneJob;
}  // namespace engine

namespace Volley {

// Loads scenes additively behind the loading screen, and keeps that up for a minimum time.
class MultiSceneLoaderWithProgress : public Component {
public:
    bool useLoadingBar = true;
    bool useLoadingScreen = true;
    Handle<Object> loadingScreen;
    Handle<Slider> progressBar;
    Handle<TextLabel> progressText;
    float minLoadingTime = 1.5f;

    // Once for each load, as the loading screen begins to fade.
    Event<> OnAllScenesLoaded;

    void LoadScenes(const std::vector<std::string>& sceneNames);
    void LoadScene(const std::string& sceneName) { LoadScenes({sceneName}); }

private:
    using Loads = std::vector<std::shared_ptr<SceneJob>>;

    Routine Follow(Loads loads);
    void ShowScreen();
    void FadeScreenAway();
    void ShowProgress(const Loads& loads, float headStart);

    float loadingElapsedTime = 0.0f;
};

}  // namespace Volley
