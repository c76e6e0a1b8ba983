#pragma once

#include <string>

#include "kit/prelude.h"

// The sections of the shop.
enum class ShopCategory { LeagueOffers, Gems, Money };

// What the wallet, the purchase manager and the offers tell counters, shop views and popups.
struct ShopEvents {
    static inline Event<bool> OnShopView;
    static inline Event<ShopCategory, bool /*animated*/> OnScrollShopCategory;
    static inline Event<> OnGemsUpdated;
    static inline Event<> OnMoneyUpdated;
    static inline Event<> OnStaminaConsumableUpdated;
    static inline Event<int /*icons to fly*/> OnMoneyAnim;
    static inline Event<int /*icons to fly*/> OnGemsAnim;
    static inline Event<> OnIAPLoaded;
    static inline Event<const std::string& /*offer ID*/> OnDealBought;
    static inline Event<> IAPStart;
    static inline Event<bool /*success*/> IAPDone;
};
