#pragma once

#include <array>
#include <map>
#include <string>

#include "progression/cards/deck_global_config.h"
#include "progression/deck/deck_card_save.h"

// The player's collection, and the card of each class that each character wears.
class DeckSave {
public:
    static constexpr const char* SELECTED_SAVE = "QZ_DeckSave_Selected_";

    // A slot with no stored card, or with one that no longer exists, takes a default card.
    static DeckSave Load(const DeckGlobalConfig& config);

    // Card IDs by slot; the empty string is an empty slot.
    std::map<CardClass, std::array<std::string, kCharacterSlots>> SelectedItems;
    std::map<std::string, DeckCardSave, std::less<>> Cards;

    // Empty for an empty slot, and for one that does not exist.
    std::string GetSelectedItemID(CardClass cardClass, int slot) const;
    // False, with an error in the log, for a slot that does not exist.
    bool SetSelectedItemID(CardClass cardClass, const std::string& id, int slot);

private:
    int SlotCount(CardClass cardClass) const;
    void RestoreSelection(const DeckCardGenericConfig& card, int characterCount);
    void FillEmptySlots(CardClass cardClass, const CardList& cards);
};
