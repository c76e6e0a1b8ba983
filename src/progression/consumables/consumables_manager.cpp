/*
 * Takes one stamina booster from the profile, applies it to each character on the bottom side and
 * then reports the spending to analytics.
 */
#include "progression/consumables/consumables_manager.h"

#include "app/analytics/analytics_helper.h"
#include "kit/save/save_manager.h"
#include "match/court/court_side.h"
#include "match/player/volley_character.h"
#include "match/referee/game_manager.h"

namespace Volley {

bool ConsumablesManager::CanUseBooster() const { return SaveManager::currentSave->staminaConsumableCount > 0; }

void ConsumablesManager::UseBooster() {
    // Keeps the count from going below zero: with none left, no character is refilled and no event
    // is sent.
    if (!CanUseBooster()) return;
    GameSaveData& profile = *SaveManager::currentSave;
    --profile.staminaConsumableCount;
    for (const auto& player : GameManager::Instance()->BottomSide().Players()) player->UseBooster();
    AnalyticsHelper::SendItemTransactionEvent(TransactionItemType::staminaConsumable, 1, 0, TransactionType::Out,
                                              TransactionCurrency::staminaConsumable,
                                              TransactionPlacement::in_game_consumable, profile.lastLeagueNumber);
}

}  // namespace Volley
