/*
 * Gathers the stats and character card of the four contestants, draws a panel for each, and
 * compares the teams stat by stat. Arrows compare team totals, while highlights go to the best
 * single characters. The player's side is read from DeckManager and the opponent's from its
 * generated deck.
 */
#include "progression/matchmaking/views/team_comparison.h"

#include "app/app.h"
#include "progression/cards/views/character_stat_display.h"
#include "progression/cards/views/matchmaking_arrow.h"
#include "progression/deck/deck_manager.h"
#include "progression/matchmaking/opponent_deck.h"

namespace {

struct Contestant {
    CharacterStatDisplay& panel;
    std::vector<int> stats;
    const DeckCardGenericConfig* character;
};

Contestant Teammate(CharacterStatDisplay& panel, int slot) {
    const DeckManager& deck = *DeckManager::Instance();
    return {panel, deck.Stats.GetPlayerStats(slot), deck.GetSelectedCardOfType(CardClass::Character, slot)};
}

Contestant Opponent(CharacterStatDisplay& panel, int slot, const OpponentDeck& deck) {
    return {panel, deck.Stats.GetPlayerStats(slot), deck.GetDeckCard(CardClass::Character, slot)};
}

// The player's two, then the opponent's two.
using Contestants = std::array<Contestant, 2 * kCharacterSlots>;

void HighlightBest(const Contestants& all, int stat, TeamComparison::Ties ties) {
    // Starting from 0 means that when all four have 0 in a stat, they all count as best.
    int best = 0;
    for (const Contestant& each : all) best = std::max(best, each.stats[stat]);
    for (size_t i = 0; i < all.size(); ++i) {
        // Slot 0 faces index 2 and slot 1 faces index 3. For values 5, 3, 5, 4 the two fives face
        // each other: both light up with Highlighted, neither with Plain. For 5, 5, 3, 4 both
        // teammates light up in either mode.
        const bool tied = all[(i + kCharacterSlots) % all.size()].stats[stat] == best;
        if (all[i].stats[stat] == best && (!tied || ties == TeamComparison::Ties::Highlighted))
            all[i].panel.HighlightStat(stat);
    }
}

}  // namespace

void TeamComparison::CompareTeams(const GameInfos& gameInfos, Ties ties) const {
    const auto& opponentDeck = gameInfos.opponentInfos.opponentDeck;
    metaGameObject->SetActive(App::Instance()->MetaEnabled && opponentDeck);
    // Must return before the opponent's deck is dereferenced below, as it may be null.
    if (!metaGameObject->IsActive()) return;

    const Contestants all = {Teammate(*playerStatDisplayCharacter1, 0), Teammate(*playerStatDisplayCharacter2, 1),
                             Opponent(*opponentStatDisplayCharacter1, 0, *opponentDeck),
                             Opponent(*opponentStatDisplayCharacter2, 1, *opponentDeck)};
    for (const Contestant& each : all) {
        each.panel.Init(each.stats, each.character ? each.character->Icon : Sprite());
        // Highlights are only ever added further down, so old ones have to be cleared first.
        each.panel.ResetAllStatsColors();
    }
    for (int stat = 0; stat < std::ssize(statArrowDisplayer); ++stat) {
        statArrowDisplayer[stat]->InitArrows(all[0].stats[stat] + all[1].stats[stat],
                                             all[2].stats[stat] + all[3].stats[stat]);
        HighlightBest(all, stat, ties);
    }
}
