/*
 * Builds a random deck for a season: the season sets a range of card levels, and every card class
 * then fills its character slots from the catalogue. Cards that are picked also feed Stats, so the
 * deck and its totals are complete once the constructor returns.
 */
#include "progression/matchmaking/opponent_deck.h"

#include "app/config/remote_config_loader.h"
#include "kit/util/saturating.h"
#include "progression/deck/deck_manager.h"

OpponentDeck::OpponentDeck(int seasonNumber) {
    const LeaguesConfiguration& leagues = *RemoteConfigLoader::LeaguesConfiguration;
    const int minLevel = UsefulExtensions::GetClamped(leagues.minOpponentCardsLevels, seasonNumber);
    const int maxLevel = UsefulExtensions::GetClamped(leagues.maxOpponentCardsLevels, seasonNumber);
    for (const CardClass cardClass : kCardClasses) AddRandomCardsToDeck(cardClass, minLevel, maxLevel, seasonNumber);
}

const DeckCardGenericConfig* OpponentDeck::GetDeckCard(CardClass cardClass, int characterIndex) const {
    // Both lookups throw when out of range; the result is null when the slot got no card.
    return deckDictionary.at(cardClass).at(characterIndex).Config;
}

const DeckCardGenericConfig* OpponentDeck::GenerateRandomCard(const CardList& cardList, int level, int seasonNumber) {
    Log::Info("generating random card of level {} and from a league up to {}", level, seasonNumber);
    CardList fitting;
    std::ranges::copy_if(cardList, std::back_inserter(fitting), [&](const DeckCardGenericConfig* card) {
        // At level 3, say, shared starter cards are out, a card that starts at level 2 fits and
        // one that starts at 4 does not.
        return (!card->CanBeUsedByMultipleCharacters || level <= 1) && level >= GetCardStartLevel(*card) &&
               seasonNumber >= card->SeasonRequired();
    });
    if (!fitting.empty()) return UsefulExtensions::GetRandom(fitting);
    // This fallback ignores level and season, so a slot may hold a starter above level 1. Null is
    // left for a list without starters.
    const auto starter = std::ranges::find_if(cardList, &DeckCardGenericConfig::CanBeUsedByMultipleCharacters);
    return starter == cardList.end() ? nullptr : *starter;
}

int OpponentDeck::GetCardStartLevel(const DeckCardGenericConfig& card) {
    return DeckManager::Instance()->GlobalConfig->StartLevel(card);
}

void OpponentDeck::AddRandomCardsToDeck(CardClass cardClass, int minLevel, int maxLevel, int season) {
    CardList available = DeckManager::Instance()->GlobalConfig->CardsOf(cardClass);
    auto& slots = deckDictionary[cardClass];
    for (TemporaryCardInstance& card : slots) card.Level = Random::Game().Int(minLevel, SaturatedSum(maxLevel, 1));
    for (int slot = 0; slot < kCharacterSlots; ++slot) {
        TemporaryCardInstance& card = slots[slot];
        card.Config = GenerateRandomCard(available, card.Level, season);
        if (!card.Config) continue;
        // A card for one character leaves the pool, so the next slot cannot draw it again;
        // starters stay.
        if (!card.Config->CanBeUsedByMultipleCharacters) std::erase(available, card.Config);
        Stats.AddCard(*card.Config, card.Level, slot);
    }
}
