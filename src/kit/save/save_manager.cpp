/*
 * Moves the running profile between memory and the save store, as JSON text under saveName.
 * Loading falls back to a fresh profile when nothing is stored or the text can't be read.
 */
#include "kit/save/save_manager.h"

#include "engine/core/data_node.h"
#include "engine/storage/preferences.h"
#include "engine/storage/save_store.h"
#include "engine/storage/storage.h"
#include "kit/save/profile_json.h"

namespace VARNOKGameKit {
namespace {

// A profile beyond this level without its first chest was made before chests and their lessons existed.
constexpr int kLastLevelWithoutChest = 4;

GameSaveData StoredProfile() {
    const auto text = SaveStore::Read(SaveManager::saveName);
    if (!text) return {};
    try {
        return ProfileJson::Read(DataNode::Parse(*text, SaveManager::saveName));
    } catch (const DataError& failure) {
        Log::Error("The stored profile is kept aside. {}", failure.what());
        // The next SaveGame writes under the same name and would otherwise overwrite the
        // unreadable text.
        SaveStore::KeepAside(SaveManager::saveName);
        return {};
    }
}

}  // namespace

const std::string_view SaveManager::fileName = Storage::kFileName;

void SaveManager::SaveGame() { SaveStore::Write(saveName, ProfileJson::Write(*currentSave)); }

void SaveManager::LoadGame() {
    GameSaveData& save = *currentSave;
    save = StoredProfile();
    // Level 5 without a first chest skips the first tutorials, while level 4 leaves them as
    // stored.
    if (save.currentLevel > kLastLevelWithoutChest && !save.firstLootboxObtained) save.SkipFirstTutorials();
}

void SaveManager::ResetSave() {
    Preferences::DeleteAll();
    *currentSave = {};
    SaveGame();
}

}  // namespace VARNOKGameKit
