/*
 * Refreshes the shop's league packs and their section together. On enabling, and after each bought
 * deal, the section has every pack recompute its flag and countdown, then shows or hides that pack
 * by the flag. Last it shows itself if at least one pack qualifies, so the flags must be fresh
 * before that check.
 */
#include "progression/shop/packs/league_offers.h"

#include "app/config/remote_config_loader.h"
#include "kit/ui/view_helpers.h"
#include "progression/leagues/leagues_manager.h"
#include "progression/shop/shop_events.h"

void ShowOnNewLeague::OnFirstFrame() {
    LocalizedLabel::Of(*TimeLeftText).upperCase = true;
    SetText(txtGoldAmount, purchaseElement->Config().BaseMoneyAmount);
}

void ShowOnNewLeague::RefreshVisibility() {
    const OfferWindow window = OfferWindow::AfterLastLeagueUnlock(OfferWindow::LeagueOfferDays());
    // A pack qualifies only for the league unlocked last, so league 2's pack goes once league 3 is
    // unlocked.
    canBeShown = LeaguesManager::Instance()->GetLastLeagueUnlocked() == ShowOnLeague &&
                 !purchaseElement->Config().AlreadyBought() && window.IsOpen();
    countdown.Restart(window.end);
}

void HideWhenNoRecentLeague::OnEnable() {
    ShopEvents::OnDealBought.Subscribe(this, &HideWhenNoRecentLeague::Refresh);
    Refresh();
}

void HideWhenNoRecentLeague::OnDisable() { ShopEvents::OnDealBought.UnsubscribeAll(this); }

void HideWhenNoRecentLeague::Refresh() {
    if (RemoteConfigLoader::ShopConfiguration->minimalShop) return Self().SetActive(false);
    for (const auto& offer : LeagueOffers) {
        offer->RefreshVisibility();
        SetShown(offer, offer->CanBeShown());
    }
    Self().SetActive(std::ranges::any_of(LeagueOffers, &ShowOnNewLeague::CanBeShown));
}
