/*
 * Picks the next thing to do in the card collection: equip a better card or, failing that, pay for
 * an upgrade. It changes nothing itself, so the caller has to carry out the wish before asking
 * again.
 */
#include "playtest/career/card_wish.h"

#include "playtest/profile_access.h"
#include "progression/deck/deck_manager.h"

namespace playtest {
namespace {

int Worth(const DeckCardInstance& card) {
    int worth = 0;
    for (const auto& stat : card.Config->StatsInfos()) worth += stat.GetStatValue(card.GetPowerLevel());
    return worth;
}

}  // namespace

std::optional<CardWish> NextCardWish(int goldToKeep) {
    DeckManager& deck = *DeckManager::Instance();
    std::vector<DeckCardInstance> cards = deck.GetAllCollectedCards();
    // Worn cards come first and then the strongest, so the first loop offers the best spare card
    // before weaker ones.
    std::ranges::stable_sort(cards, std::greater(),
                             [](const auto& card) { return std::pair(card.IsSelected(), Worth(card)); });

    for (const DeckCardInstance& card : cards) {
        for (int slot = 0; slot < kCharacterSlots && !card.IsSelected(); ++slot) {
            const DeckCardInstance worn = deck.GetSelectedInstanceOfType(card.Config->Class(), slot).value();
            // An equal card is not enough, or two equals could replace each other forever.
            if (Worth(card) > Worth(worn)) return CardWish{CardWish::Deed::Equip, card, slot};
        }
    }
    for (const DeckCardInstance& card : cards) {
        if (card.Config->CanBeUsedByMultipleCharacters || !card.CanUpgrade()) continue;
        // With 1000 gold and 800 to keep, a price of 300 would leave 700 and is passed over.
        if (Profile().currentGolds - card.UpgradePrice() < goldToKeep) continue;
        return CardWish{CardWish::Deed::Upgrade, card, std::max(card.GetCurrentSelectedIndex(), 0)};
    }
    return std::nullopt;
}

}  // namespace playtest
