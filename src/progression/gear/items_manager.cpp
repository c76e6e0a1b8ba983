/*
 * Copies each player's character, head item and body item from the current save, after giving a
 * profile without gear its starting set.
 */
#include "progression/gear/items_manager.h"

#include "kit/save/save_manager.h"

namespace {

CharacterGear GearOf(int player) {
    const GameSaveData& save = *SaveManager::currentSave;
    const auto& [head, body] = save.equipedItems[player];
    return {save.equipedCharacters[player], head, body};
}

}  // namespace

void ItemsManager::InitGear() {
    if (!SaveManager::currentSave->initializedItems) GiveStartingGear();
    _characterGear1 = GearOf(0);
    _characterGear2 = GearOf(1);
}

void ItemsManager::GiveStartingGear() const {
    GameSaveData& save = *SaveManager::currentSave;
    save.equipedCharacters = {startingCharacter1, startingCharacter2};
    // Both databases need at least one common item, because at(0) throws on an empty list.
    save.equipedItems.fill(
        {headgearDatabase.commonsEquipableItems.at(0), bodygearDatabase.commonsEquipableItems.at(0)});
    save.initializedItems = true;
    SaveManager::SaveGame();
}
