/*
 * Maps the saved level number to a scene and loads it next to the loader's scene. The choice is
 * kept in lastLevelLoaded, from which unloading and reloading build the scene name, so a level
 * must be chosen before either is called. Loading and unloading finish through callbacks.
 */
#include "kit/level_template/level_generator.h"

#include "engine/scene/scenes.h"
#include "kit/level_template/loader_old.h"
#include "kit/save/save_manager.h"

namespace VARNOKGameKit {

void LevelGenerator::LoadCurrentLevel(std::function<void()> onComplete) {
    Load(GetSaveLevelSceneNameToGenerate(SaveManager::currentSave->currentLevel), std::move(onComplete));
}

std::string LevelGenerator::GetSaveLevelSceneNameToGenerate(int saveLevel) {
    // With two authored levels, saved level 2 loads level 2 and saved level 3 is the first to be
    // drawn.
    lastLevelLoaded = saveLevel <= levelCount ? saveLevel : DrawLoopedLevel(saveLevel);
    return LastSceneName();
}

int LevelGenerator::DrawLoopedLevel(int saveLevel) {
    for (;; ++seed) {
        // The sum seeds the draw, so the same level and seed give the same result. It is widened
        // first so that it cannot overflow an int.
        const int level = Random(static_cast<uint64_t>(int64_t{saveLevel} + seed)).Int(minLevelToLoop, levelCount + 1);
        // A repeat raises the stored seed and draws again. The second condition ends the loop when
        // there is just one level to draw, which would otherwise repeat for ever.
        if (level != lastLevelLoaded || minLevelToLoop >= levelCount) return level;
    }
}

// The first scene is the loader's own.
void LevelGenerator::SetCurrentLevelActive() { Scenes::SetActive(*Scenes::Loaded().at(1)); }

void LevelGenerator::UnloadLastLevel() {
    if (SaveManager::currentSave->currentLevel > 1)
        Loader_old::Instance()->UnLoadSceneAdditive(LastSceneName(), 0.0f, {});
}

void LevelGenerator::ReloadCurrentLevel(std::function<void()> onComplete) {
    const std::string name = LastSceneName();
    // The load waits for the unload, since duplicates are not allowed. The name is captured and
    // not drawn again, so the same level comes back.
    Loader_old::Instance()->UnLoadSceneAdditive(name, 0.0f, [name, onComplete] { Load(name, onComplete); });
}

void LevelGenerator::Load(const std::string& sceneName, std::function<void()> onComplete) {
    const auto ready = [onComplete] {
        // The level becomes the active scene before the caller's action runs, so that action can
        // rely on it.
        SetCurrentLevelActive();
        if (onComplete) onComplete();
    };
    Loader_old::Instance()->LoadSceneAdditive(sceneName, ready, /*allowDuplicate=*/false);
}

}  // namespace VARNOKGameKit
