/*
 * Reads a card's saved numbers and writes each change back under a key made of a prefix and the
 * card's ID.
 */
#include "progression/deck/deck_card_save.h"

#include "engine/storage/preferences.h"

DeckCardSave DeckCardSave::Load(const DeckCardGenericConfig& config, int startLevel) {
    DeckCardSave save;
    // Set first, because Stored builds its keys from Config.
    save.Config = &config;
    // The inner max keeps the upper bound of clamp from falling below 0. With a maximum of 10 and
    // a start level of 4, a stored 9 becomes 6.
    save._level = std::clamp(save.Stored(LEVEL_SAVE), 0, std::max(config.maxLevel - startLevel, 0));
    save._amount = std::max(save.Stored(AMOUNT_SAVE), config.IsDefault ? 1 : 0);
    save._isNew = save.Stored(NEW_SAVE) == 1;
    save._wasSeenInInventory = save.Stored(WAS_SEEN_INVENTORY_SAVE) == 1;
    if (config.IsDefault && save._isNew) save.SetIsNew(false);
    return save;
}

void DeckCardSave::SetLevel(int level) { Store(LEVEL_SAVE, _level = level); }

void DeckCardSave::SetAmount(int amount) { Store(AMOUNT_SAVE, _amount = amount); }

void DeckCardSave::SetIsNew(bool isNew) { Store(NEW_SAVE, _isNew = isNew); }

void DeckCardSave::SetWasSeenInInventory(bool wasSeen) {
    Store(WAS_SEEN_INVENTORY_SAVE, _wasSeenInInventory = wasSeen);
}

int DeckCardSave::Stored(const char* prefix) const { return Preferences::GetInt(prefix + Config->ID); }

void DeckCardSave::Store(const char* prefix, int value) const { Preferences::SetInt(prefix + Config->ID, value); }
