/*
 * Builds the lookup tables over the card list; they hold plain pointers into _configs, so Load
 * must run again after that list changes.
 */
#include "progression/cards/deck_global_config.h"

namespace Volley {

void DeckGlobalConfig::Load() {
    AllConfigs.clear();
    AllConfigsDic.clear();
    ConfigsRarityDic.clear();
    ConfigsTypeDic.clear();
    for (const auto& card : _configs) {
        if (!card) {
            Log::Error("Missing or empty card in DeckGlobalConfig list");
            continue;
        }
        AllConfigs.push_back(card.get());
        // With a repeated ID the later card wins here, while the lists keep both.
        AllConfigsDic[card->ID] = card.get();
        ConfigsRarityDic[card->Rarity].push_back(card.get());
        ConfigsTypeDic[card->Class()].push_back(card.get());
    }
    StartLevelPerRarity = _startLevelPerRarity;
}

const CardList& DeckGlobalConfig::CardsOf(CardClass cardClass) const {
    // Static, because the caller gets a reference that must outlive this call.
    static const CardList kNone;
    const auto cards = ConfigsTypeDic.find(cardClass);
    return cards == ConfigsTypeDic.end() ? kNone : cards->second;
}

int DeckGlobalConfig::StartLevel(const DeckCardGenericConfig& card) const {
    return UsefulExtensions::GetClamped(StartLevelPerRarity, static_cast<int>(card.Rarity));
}

}  // namespace Volley
