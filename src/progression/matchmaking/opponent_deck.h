#pragma once

#include <array>
#include <map>

#include "progression/deck/deck_stats.h"

// The cards of a generated opponent, drawn from the catalogue at the levels of a season.
class OpponentDeck {
public:
    struct TemporaryCardInstance {
        const DeckCardGenericConfig* Config = nullptr;  // None when the class has no card to give.
        int Level = 1;                                  // A power level.
    };
    using Cards = std::map<CardClass, std::array<TemporaryCardInstance, kCharacterSlots>>;

    explicit OpponentDeck(int seasonNumber);

    DeckStats Stats;

    const Cards& Deck() const { return deckDictionary; }
    const DeckCardGenericConfig* GetDeckCard(CardClass cardClass, int characterIndex) const;

    // One that a player of that season could have at that level, or else the first starter card.
    static const DeckCardGenericConfig* GenerateRandomCard(const CardList& cardList, int level, int seasonNumber);
    static int GetCardStartLevel(const DeckCardGenericConfig& card);

private:
    void AddRandomCardsToDeck(CardClass cardClass, int minLevel, int maxLevel, int season);

    Cards deckDictionary;
};
