#pragma once

// The vocabulary of item transactions. The value names travel to the publisher as text: keep their spelling.
namespace Volley {

// What changed hands.
enum class TransactionItemType { gold, gem, card, chest, timer_skip = 5, upgrade, staminaConsumable };

// What paid for it.
enum class TransactionCurrency { gold, gem, chest, iap, rv, free, staminaConsumable };

// Where it happened.
enum class TransactionPlacement {
    card_upgrade,
    lootbox_end_of_level,
    league_entry,
    shop,
    get_lootbox,
    game_won,
    rv,
    timer_skip,
    shop_rv,
    popup_consumable,
    shop_starter_pack,
    shop_daily_deal = 12,
    shop_chests,
    shop_league_deals,
    lootbox_free,
    lootbox_shop,
    in_game_consumable,
};

const char* NameOf(TransactionItemType item);
const char* NameOf(TransactionCurrency currency);
const char* NameOf(TransactionPlacement placement);

}  // namespace Volley
