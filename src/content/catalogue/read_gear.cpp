/*
 * Fills the catalogue's head and body gear from gear.json, sorted into one list per rarity, and
 * reads the two starting characters as items of the same kind.
 */
#include "content/catalogue/catalogue_reading.h"

namespace CatalogueReading {
namespace {

EquipableItem ReadItem(const DataNode& node, ItemType type) {
    return {node["itemName"].As<std::string>(), ReadIcon(node["itemIcon"]).Name(), ReadRarity(node["rarity"]), type};
}

EquipableItemsDatabase ReadDatabase(const DataNode& list, ItemType type) {
    EquipableItemsDatabase database;
    // The place of a list here must match the place of its rarity in kRarityNames: the name at
    // index 1 sends an item to rareEquipableItems. Only the first four names are offered, one for
    // each list.
    const std::array byRarity{&database.commonsEquipableItems, &database.rareEquipableItems,
                              &database.epicEquipableItems, &database.legendaryEquipableItems};
    for (const DataNode& node : list.Items()) {
        byRarity.at(node["rarity"].AsEnum<size_t>(std::span(kRarityNames).first(byRarity.size())))
            ->push_back(ReadItem(node, type));
    }
    if (database.commonsEquipableItems.empty()) list.Fail("needs a Common item");
    return database;
}

}  // namespace

void ReadGear(const Files& files, Catalogue& catalogue) {
    const DataNode file = files.Json("gear.json");
    catalogue.gear.head = ReadDatabase(file["headgear"], ItemType::Head);
    catalogue.gear.body = ReadDatabase(file["bodygear"], ItemType::Body);
    catalogue.gear.startingCharacters[0] = {ReadItem(file["startingCharacter1"], ItemType::Character)};
    catalogue.gear.startingCharacters[1] = {ReadItem(file["startingCharacter2"], ItemType::Character)};
}

}  // namespace CatalogueReading
