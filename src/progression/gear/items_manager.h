#pragma once

#include <optional>
#include <vector>

#include "kit/save/equipable_item.h"
#include "kit/singleton.h"

struct EquipableItemsDatabase {
    std::vector<EquipableItem> commonsEquipableItems;  // The first is the starting item.
    std::vector<EquipableItem> rareEquipableItems;
    std::vector<EquipableItem> epicEquipableItems;
    std::vector<EquipableItem> legendaryEquipableItems;
};

struct CharacterGear {
    std::optional<EquipableCharacter> character;
    std::optional<EquipableItem> headgear;
    std::optional<EquipableItem> bodygear;
};

// Keeps the profile's older equipment fields filled. It is the deck that dresses the players and gives them stats.
class ItemsManager : public Singleton<ItemsManager> {
public:
    EquipableItemsDatabase headgearDatabase;
    EquipableItemsDatabase bodygearDatabase;
    EquipableCharacter startingCharacter1;
    EquipableCharacter startingCharacter2;

    const CharacterGear& CharacterGear1() const { return _characterGear1; }
    const CharacterGear& CharacterGear2() const { return _characterGear2; }

    void InitGear();

private:
    void OnFirstFrame() override { InitGear(); }
    void GiveStartingGear() const;

    CharacterGear _characterGear1;
    CharacterGear _characterGear2;
};
