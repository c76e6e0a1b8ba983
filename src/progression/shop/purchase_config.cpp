/*
 * Works out an offer's gold, keeps its bought mark in the preferences and picks the offer of the
 * active economy set.
 */
#include "progression/shop/purchase_config.h"

#include "app/config/remote_config_loader.h"
#include "engine/storage/preferences.h"
#include "progression/leagues/leagues_manager.h"

int PurchaseConfig::MoneyGiven() const {
    if (!MoneyCountIsLastLeagueReward) return MoneyCount;
    // With a MoneyCount of 500, a league reward of 800 gives 800 and one of 300 gives 500.
    return std::max(MoneyCount, LeaguesManager::Instance()->GetLastUnlockedLeagueInfo().CoinReward());
}

bool PurchaseConfig::AlreadyBought() const { return !PlayerPref.empty() && Preferences::GetInt(PlayerPref) == 1; }

void PurchaseConfig::SetAlreadyBought(bool bought) const {
    if (!PlayerPref.empty()) Preferences::SetInt(PlayerPref, bought ? 1 : 0);
}

PurchaseConfig& LiveOffer(const OfferSets& offers) {
    // A negative index turns into a huge one in this cast, so it too falls back to the first
    // offer.
    const auto index = static_cast<size_t>(RemoteConfigLoader::EconomyConfig->GlobalConfigurationIndex);
    return *offers.at(index < offers.size() ? index : 0);
}
