#pragma once

#include "kit/prelude.h"
#include "kit/save/game_save_data.h"

namespace VARNOKGameKit {

// Holds the running profile. Its fields are changed in place; only SaveGame takes them to the disk.
struct SaveManager {
    static constexpr const char* saveName = "GameSaveDatas";
    static const std::string_view fileName;

    // Fresh until LoadGame.
    static inline RunStatic<GameSaveData> currentSave;

    // Writes the profile and the changed preferences together.
    static void SaveGame();
    // A stored value that is no profile is kept aside, and the player starts afresh.
    static void LoadGame();
    // Forgets the profile and every preference.
    static void ResetSave();
};

}  // namespace VARNOKGameKit
