/*
 * Restores the save, closes the cutout and opens it again once the current level has loaded; later
 * calls add or remove further scenes. The work finishes in callbacks, and additive loads share one
 * waiting action.
 */
#include "kit/level_template/loader_old.h"

#include "engine/scene/scenes.h"
#include "kit/save/save_manager.h"

namespace VARNOKGameKit {

void Loader_old::OnCreate() {
    Singleton::OnCreate();
    SaveManager::LoadGame();
    cutoutEffect->CloseInstant();
    levelGenerator->LoadCurrentLevel([this] { cutoutEffect->Open(); });
}

void Loader_old::LoadSceneAdditive(const std::string& sceneName, Action onComplete, bool allowDuplicate) {
    if (!allowDuplicate && CheckIfAlreadyLoaded(sceneName)) return;
    // Set after the duplicate check, so that a refused call leaves the waiting action alone.
    onSceneReady = std::move(onComplete);
    Scenes::Load(sceneName)->OnDone.Subscribe(this, [this] {
        // Emptied before the call, so that the action can start another load and store its own
        // follow-up without losing it.
        if (const Action ready = std::exchange(onSceneReady, nullptr)) ready();
    });
}

void Loader_old::UnLoadSceneAdditive(const std::string& sceneName, float delay, Action onComplete) {
    if (!CheckIfAlreadyLoaded(sceneName)) return;
    const auto unload = [this, sceneName, onComplete] {
        const auto job = Scenes::Unload(sceneName);
        if (onComplete) job->OnDone.Subscribe(this, onComplete);
    };
    // A delay of zero or less unloads within this call.
    if (delay <= 0.0f) return unload();
    StartRoutine(WaitFor(delay, unload));
}

std::vector<std::string> Loader_old::GetOpenedScenesNames() {
    std::vector<std::string> names;
    for (const auto& scene : Scenes::Loaded()) names.push_back(scene->Name());
    return names;
}

bool Loader_old::CheckIfAlreadyLoaded(std::string_view sceneName) { return Scenes::IsLoaded(sceneName); }

void Loader_old::ResetSave() { SaveManager::ResetSave(); }

}  // namespace VARNOKGameKit
