/*
 * Reports cards won from a chest and then adds them to the deck; when the deck has no instance for
 * the ID, neither happens.
 */
#include "progression/cards/card_config.h"

#include "app/analytics/analytics_helper.h"
#include "progression/deck/deck_manager.h"

namespace Volley {

void DeckCardGenericConfig::Collect(int amount, int, TransactionPlacement placement) const {
    DeckManager& deck = *DeckManager::Instance();
    const auto card = deck.GetCardInstance(ID);
    if (!card) return;
    AnalyticsHelper::SendCardCollectEvent(*card, amount, placement, TransactionCurrency::chest);
    deck.CollectCards(ID, amount);
}

}  // namespace Volley
