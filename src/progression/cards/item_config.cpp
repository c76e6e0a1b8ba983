/*
 * Pays out gold and gems from a chest: each Collect reports the incoming amount first and then
 * credits it through ChestsManager.
 */
#include "progression/cards/item_config.h"

#include "app/analytics/analytics_helper.h"
#include "progression/chests/chests_manager.h"

namespace Volley {

void GoldItemConfig::Collect(int amount, int seasonNumber, TransactionPlacement placement) const {
    // The season number goes only into the report; the amount paid does not depend on it.
    AnalyticsHelper::SendItemTransactionEvent(TransactionItemType::gold, amount, 0, TransactionType::In,
                                              TransactionCurrency::chest, placement, seasonNumber);
    ChestsManager::EarnMoney(amount);
}

void GemItemConfig::Collect(int amount, int seasonNumber, TransactionPlacement placement) const {
    AnalyticsHelper::SendItemTransactionEvent(TransactionItemType::gem, amount, 0, TransactionType::In,
                                              TransactionCurrency::chest, placement, seasonNumber);
    ChestsManager::EarnGems(amount);
}

}  // namespace Volley
