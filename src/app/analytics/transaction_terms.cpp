/*
 * Gives the item, currency and placement values of a transaction the text under which they are
 * reported. The three overloads work alike: a switch over the enumerators, then a fallback for a
 * number that matches none of them. The returned pointers are string literals, so callers may keep
 * them and must not free them.
 */
#include "app/analytics/transaction_terms.h"

namespace Volley {

const char* NameOf(TransactionItemType item) {
    using enum TransactionItemType;
    // There is no default case, so a compiler that checks switches over enums can point out a
    // newly added enumerator that has no name here.
    switch (item) {
        case gold: return "gold";
        case gem: return "gem";
        case card: return "card";
        case chest: return "chest";
        case timer_skip: return "timer_skip";
        case upgrade: return "upgrade";
        case staminaConsumable: return "staminaConsumable";
    }
    // Reached by a number without an enumerator, such as 4, which the enum skips between chest and
    // timer_skip.
    return "unknown";
}

const char* NameOf(TransactionCurrency currency) {
    using enum TransactionCurrency;
    switch (currency) {
        case gold: return "gold";
        case gem: return "gem";
        case chest: return "chest";
        case iap: return "iap";
        case rv: return "rv";
        case free: return "free";
        case staminaConsumable: return "staminaConsumable";
    }
    return "unknown";
}

const char* NameOf(TransactionPlacement placement) {
    using enum TransactionPlacement;
    switch (placement) {
        case card_upgrade: return "card_upgrade";
        case lootbox_end_of_level: return "lootbox_end_of_level";
        case league_entry: return "league_entry";
        case shop: return "shop";
        case get_lootbox: return "get_lootbox";
        case game_won: return "game_won";
        case rv: return "rv";
        case timer_skip: return "timer_skip";
        case shop_rv: return "shop_rv";
        case popup_consumable: return "popup_consumable";
        case shop_starter_pack: return "shop_starter_pack";
        case shop_daily_deal: return "shop_daily_deal";
        case shop_chests: return "shop_chests";
        case shop_league_deals: return "shop_league_deals";
        case lootbox_free: return "lootbox_free";
        case lootbox_shop: return "lootbox_shop";
        case in_game_consumable: return "in_game_consumable";
    }
    // The placements skip 11, so that number ends here too.
    return "unknown";
}

}  // namespace Volley
