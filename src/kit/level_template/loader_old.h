#pragma once

#include "kit/level_template/cutout_effect.h"
#include "kit/level_template/level_generator.h"

namespace VARNOKGameKit {

// The loader of a game with one scene for each level: it loads the profile's level behind the cutout.
class Loader_old : public Singleton<Loader_old> {
public:
    using Action = std::function<void()>;

    Handle<LevelGenerator> levelGenerator;
    bool playCurrentLevel = false;
    Handle<CutoutEffect> cutoutEffect;

    // One action waits at a time: a later load replaces it. A refused duplicate never calls its own.
    void LoadSceneAdditive(const std::string& sceneName, Action onComplete, bool allowDuplicate);
    // Nothing happens for a scene that is not loaded.
    void UnLoadSceneAdditive(const std::string& sceneName, float delay, Action onComplete);
    static std::vector<std::string> GetOpenedScenesNames();
    static bool CheckIfAlreadyLoaded(std::string_view sceneName);
    static Routine WaitFor(float duration, Action onComplete) {
        return CallAfter(Seconds(duration), std::move(onComplete));
    }
    static void ResetSave();

private:
    void OnCreate() override;

    Action onSceneReady;
};

class LoadingManager : public Singleton<LoadingManager> {};

}  // namespace VARNOKGameKit
