#pragma once

#include "progression/cards/card_config.h"

// What the player has of one card. Every change goes to the preference store at once.
class DeckCardSave {
public:
    static constexpr const char* LEVEL_SAVE = "QZ_DeckSave_Cardlvl_";
    static constexpr const char* AMOUNT_SAVE = "QZ_DeckSave_CardAmount_";
    static constexpr const char* NEW_SAVE = "QZ_DeckSave_IsNew_";
    static constexpr const char* WAS_SEEN_INVENTORY_SAVE = "QZ_DeckSave_WasSeenInInventory_";

    // Stored numbers are brought into range. A default card has a copy at least, and is never new.
    static DeckCardSave Load(const DeckCardGenericConfig& config, int startLevel);

    const DeckCardGenericConfig* Config = nullptr;

    // The number of upgrades done, which is not the power level.
    int Level() const { return _level; }
    void SetLevel(int level);
    // Spare copies.
    int Amount() const { return _amount; }
    void SetAmount(int amount);
    // Obtained, and its details not yet looked at.
    bool IsNew() const { return _isNew; }
    void SetIsNew(bool isNew);
    bool WasSeenInInventory() const { return _wasSeenInInventory; }
    void SetWasSeenInInventory(bool wasSeen);

    bool IsCollected() const { return _level > 0 || _amount > 0; }

private:
    int Stored(const char* prefix) const;
    void Store(const char* prefix, int value) const;

    int _level = 0;
    int _amount = 0;
    bool _isNew = false;
    bool _wasSeenInInventory = false;
};
