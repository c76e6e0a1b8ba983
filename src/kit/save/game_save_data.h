#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "kit/enums/color_type.h"
#include "kit/save/equipable_item.h"

namespace engine {
class Bitmap;
}
class LockedChest;

namespace VARNOKGameKit {

// The file in the data directory that holds the pixels of `playerProfilePictureTexture`.
inline constexpr const char* kProfilePictureFile = "profilepicture.png";

// The player's profile. Cards and offers are kept beside it, in the preference store.
// Timestamps are Unix milliseconds; arrays of two are indexed by the team's two players.
// A new field also needs its line in profile_json.cpp.
struct GameSaveData {
    bool vibrationsEnabled = true;
    bool soundsEnabled = true;
    bool musicEnabled = true;
    bool doneTutorial = false;
    int currentLevel = 1;  // One more than the matches won.

    // Gold, gems and trophies change through App's wallet.
    int currentGolds = 0;
    int currentGems = 200;
    int currentTickets = 0;
    int currentElo = 100;
    int currentTrophies = 0;

    int lastLeagueNumber = 0;  // The highest league reached.
    int64_t lastLeagueUnlockTimestamp = 0;
    int64_t finishEquipTutorialTimestamp = 0;
    int lastLeagueTrophies = 0;  // Won since that league was unlocked.
    int lastLeagueWinStreak = 0;
    bool leagueActivated = false;  // An unlock has been shown at least once.
    bool leagueUnlocked = false;   // An unlock is waiting to be shown.

    int strengthUpgradeLevel = 0;
    int speedUpgradeLevel = 0;
    int staminaUpgradeLevel = 0;

    std::string playerName;
    Volley::ColorType currentPlayerColor = Volley::ColorType::Blue;
    std::shared_ptr<const engine::Bitmap> playerProfilePictureTexture;
    std::vector<int> leaguesInternalProgression;  // The trophies counted inside each league.
    std::array<std::string, 2> currentSkinModelNames;
    std::array<std::string, 2> currentSkinHatNames;
    std::array<std::string, 2> currentSkinOutfitNames;

    bool initializedItems = false;
    std::map<std::string, EquipableItem> ownedItems;
    std::map<std::string, EquipableCharacter> ownedCharacter;
    std::array<std::array<std::optional<EquipableItem>, 2>, 2> equipedItems;  // By player, then head and body.
    std::array<std::optional<EquipableCharacter>, 2> equipedCharacters;

    std::vector<std::shared_ptr<LockedChest>> TimerChests;
    std::shared_ptr<LockedChest> FreeChest;
    int staminaConsumableCount = 0;

    bool firstLootboxObtained = false;
    bool lootboxTutorialDone = false;
    bool equipTutorialDone = false;
    bool upgradeTutorialDone = false;
    bool consumablesTutorialDone = false;
    int lineUpTabNewItemNotifCounter = 0;

    // The guided match is still to be won.
    bool IsFirstLaunch() const { return currentLevel == 1 && !doneTutorial; }

    // Marks the guided match and the chest, upgrade and equipment lessons as done.
    void SkipFirstTutorials() {
        doneTutorial = firstLootboxObtained = lootboxTutorialDone = equipTutorialDone = upgradeTutorialDone = true;
    }
};

}  // namespace VARNOKGameKit
