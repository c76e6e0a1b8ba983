/*
 * Gives access to the current save, loading it first as long as there is no App.
 */
#include "playtest/profile_access.h"

#include "app/app.h"
#include "kit/save/save_manager.h"

namespace playtest {

const GameSaveData& Profile() {
    if (!App::Instance()) SaveManager::LoadGame();
    return *SaveManager::currentSave;
}

void EditProfile(const std::function<void(GameSaveData&)>& edit) {
    const bool gameHasLoadedIt = static_cast<bool>(App::Instance());
    if (!gameHasLoadedIt) SaveManager::LoadGame();
    edit(*SaveManager::currentSave);
    // Without an App the next call loads the save again, so a change that was not stored would be
    // lost.
    if (!gameHasLoadedIt) SaveManager::SaveGame();
}

}  // namespace playtest
