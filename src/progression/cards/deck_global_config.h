#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "progression/cards/card_config.h"

namespace Volley {

// Every card of the game, and the rules that they share.
struct DeckGlobalConfig {
    // Their order is the order of every walk over the cards.
    std::vector<std::shared_ptr<const DeckCardGenericConfig>> _configs;
    int CharacterCount = kCharacterSlots;
    // The header of a card worn by the character being edited, and by the other one.
    Color SelectedCharacterColor;
    Color OtherCharacterColor;
    std::vector<std::string> CharacterNames;  // Localisation terms, by slot.
    std::vector<int> _startLevelPerRarity;
    // The shares of an upgrade's copies and gold that a rewarded video covers.
    float CardsRVReduction = 0.75f;
    float MoneyRVReduction = 0.75f;

    // Filled by Load.
    CardList AllConfigs;
    std::map<std::string, const DeckCardGenericConfig*, std::less<>> AllConfigsDic;
    std::map<Rarity, CardList> ConfigsRarityDic;
    std::map<CardClass, CardList> ConfigsTypeDic;
    std::vector<int> StartLevelPerRarity;

    void Load();

    const CardList& CardsOf(CardClass cardClass) const;
    // The card's power level before its first upgrade.
    int StartLevel(const DeckCardGenericConfig& card) const;
};

}  // namespace Volley
