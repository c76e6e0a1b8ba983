#pragma once

#include "app/analytics/transaction_terms.h"
#include "kit/prelude.h"
#include "services/publisher/analytics.h"

class DeckCardInstance;
namespace Volley {
class DeckCardGenericConfig;
}

using services::TransactionType;

// Reports the economy to the publisher. Balances are what is held at the call plus the amount.
namespace AnalyticsHelper {

void SendItemTransactionEvent(TransactionItemType itemType, int amount, int unitCost, TransactionType transactionType,
                              TransactionCurrency currencyUsed, TransactionPlacement placement, int seasonNumber);
services::ItemTransaction::Item GetItemTransactionInfo(TransactionItemType itemUsed);

const char* GetCardType(const DeckCardGenericConfig* cardConfig);
// Send these two before the card changes.
void SendCardCollectEvent(const DeckCardInstance& card, int amount, TransactionPlacement placement,
                          TransactionCurrency currency);
void SendCardUpgradeEvent(const DeckCardInstance& card);

}  // namespace AnalyticsHelper
