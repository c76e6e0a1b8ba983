#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "kit/persistent_manager.h"
#include "progression/deck/deck_card_instance.h"
#include "progression/deck/deck_save.h"
#include "progression/deck/deck_stats.h"

// The player's card collection. An ID that names no card gives nothing and changes nothing; lists are in the
// catalogue's order.
class DeckManager : public PersistentManager<DeckManager> {
public:
    std::shared_ptr<DeckGlobalConfig> GlobalConfig;
    DeckSave Save;
    DeckStats Stats;

    std::optional<DeckCardInstance> GetCardInstance(std::string_view id);
    const DeckCardGenericConfig* GetCardConfig(std::string_view id) const;
    bool IsCardUnlocked(const DeckCardGenericConfig& card) const;

    std::vector<DeckCardInstance> GetAllInstancesOfType(CardClass cardClass);
    std::vector<DeckCardInstance> GetAllCollectedCards();
    std::vector<DeckCardInstance> GetAllCollectedCardsOfType(CardClass cardClass);
    int CardAmount() const;
    int GetTotalLevels() const;

    void CollectCards(std::string_view id, int amount);
    void SetCardIsNew(std::string_view id, bool isNew);
    void RegisterCardInInventory(std::string_view id);

    // Nothing for an empty slot.
    const DeckCardGenericConfig* GetSelectedCardOfType(CardClass cardClass, int slot) const;
    std::optional<DeckCardInstance> GetSelectedInstanceOfType(CardClass cardClass, int slot);
    std::vector<std::optional<DeckCardInstance>> GetAllSelectedInstanceOfType(CardClass cardClass);

    // Puts the card in the slot in place of the one that was there, stats and all.
    void ForceSelect(CardClass cardClass, std::string_view id, int slot);
    // The steps of ForceSelect. Deselect takes away the stats of a worn card and leaves it in its slot. Select adds
    // the new card's stats to whatever the slot has. SetSelectedCardOfType touches no stats.
    void Deselect(CardClass cardClass, std::string_view id, int slot);
    bool Select(CardClass cardClass, std::string_view id, int slot);
    bool SetSelectedCardOfType(CardClass cardClass, std::string_view id, int slot);

    static std::string GetCategoryTermPlural(CardClass cardClass) { return NamesOf(cardClass).pluralTerm; }
    static std::string GetCategoryNameSingular(CardClass cardClass) { return NamesOf(cardClass).singular; }

    void Debug_Give10OfEveryCard() { GiveOfEveryCard(10); }
    void Debug_Give50OfEveryCard() { GiveOfEveryCard(50); }

private:
    void Load() override;

    bool IsCardOfClass(std::string_view id, CardClass cardClass) const;
    std::vector<DeckCardInstance> InstancesOf(const CardList& cards);
    void GiveOfEveryCard(int amount);
};
