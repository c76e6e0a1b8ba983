#pragma once

#include <functional>
#include <string>

#include "kit/singleton.h"

namespace VARNOKGameKit {

// Picks the scene for the profile's level: the authored levels in order, then drawn among them.
class LevelGenerator : public Singleton<LevelGenerator> {
public:
    std::string levelNamePrefix = "SCN_Level_";
    int seed = 1;
    int minLevelToLoop = 1;
    int levelCount = 2;
    int lastLevelLoaded = 0;

    void LoadCurrentLevel(std::function<void()> onComplete);
    // A drawn level is never the one loaded just before, unless there is no other.
    std::string GetSaveLevelSceneNameToGenerate(int saveLevel);
    static void SetCurrentLevelActive();
    void UnloadLastLevel();
    void ReloadCurrentLevel(std::function<void()> onComplete);

private:
    int DrawLoopedLevel(int saveLevel);
    std::string LastSceneName() const { return levelNamePrefix + std::to_string(lastLevelLoaded); }
    static void Load(const std::string& sceneName, std::function<void()> onComplete);
};

}  // namespace VARNOKGameKit
