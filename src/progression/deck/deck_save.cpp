/*
 * Keeps which card each character wears in each class, in memory and in the preference store,
 * beside the saves of the cards themselves. Load restores the stored choices of all cards first
 * and only then gives defaults to slots that are still empty. SetSelectedItemID does not check
 * that an ID fits the class; DeckManager does so before calling it.
 */
#include "progression/deck/deck_save.h"

#include "engine/storage/preferences.h"

namespace {

// Choices are stored under this key, so changing its form would lose those already saved.
std::string SelectionKey(CardClass cardClass, int slot) {
    return fmt::format("{}{}_{}", DeckSave::SELECTED_SAVE, NamesOf(cardClass).qualified, slot);
}

}  // namespace

DeckSave DeckSave::Load(const DeckGlobalConfig& config) {
    DeckSave save;
    for (const DeckCardGenericConfig* card : config.AllConfigs) {
        save.RestoreSelection(*card, config.CharacterCount);
        save.Cards[card->ID] = DeckCardSave::Load(*card, config.StartLevel(*card));
    }
    for (const auto& [cardClass, cards] : config.ConfigsTypeDic) save.FillEmptySlots(cardClass, cards);
    return save;
}

std::string DeckSave::GetSelectedItemID(CardClass cardClass, int slot) const {
    // SlotCount is 0 for a class without an entry, so the range test also keeps at from throwing.
    return slot >= 0 && slot < SlotCount(cardClass) ? SelectedItems.at(cardClass)[slot] : "";
}

bool DeckSave::SetSelectedItemID(CardClass cardClass, const std::string& id, int slot) {
    if (slot < 0 || slot >= SlotCount(cardClass)) {
        Log::Error("Trying to save index {} in a {} parameters list", slot, SlotCount(cardClass));
        return false;
    }
    SelectedItems[cardClass][slot] = id;
    Preferences::SetString(SelectionKey(cardClass, slot), id);
    return true;
}

int DeckSave::SlotCount(CardClass cardClass) const { return SelectedItems.contains(cardClass) ? kCharacterSlots : 0; }

void DeckSave::RestoreSelection(const DeckCardGenericConfig& card, int characterCount) {
    // Creates the class's entry even if nothing is restored; without it SlotCount would be 0 and
    // the class could not be given a card.
    auto& slots = SelectedItems[card.Class()];
    for (int slot = 0; slot < std::min(characterCount, kCharacterSlots); ++slot) {
        // The first match keeps the slot. A stored ID that matches no card of the class leaves it
        // empty for FillEmptySlots.
        if (!slots[slot].empty() || Preferences::GetString(SelectionKey(card.Class(), slot)) != card.ID) continue;
        slots[slot] = card.ID;
        Log::Info("loaded equiped card {} to character {}", card.Name, slot);
    }
}

void DeckSave::FillEmptySlots(CardClass cardClass, const CardList& cards) {
    // A reference, so a default given to one slot counts as taken for the next. With two defaults
    // that only one character can use, slot 0 gets the first and slot 1 the second.
    const auto& slots = SelectedItems[cardClass];
    const auto isFreeDefault = [&](const DeckCardGenericConfig* card) {
        return card->IsDefault && (card->CanBeUsedByMultipleCharacters || std::ranges::count(slots, card->ID) == 0);
    };
    for (int slot = 0; slot < kCharacterSlots; ++slot) {
        if (!slots[slot].empty()) continue;
        const auto card = std::ranges::find_if(cards, isFreeDefault);
        // With no free default the slot stays empty. A default that is found is also written to
        // the preference store.
        if (card != cards.end()) SetSelectedItemID(cardClass, (*card)->ID, slot);
    }
}
