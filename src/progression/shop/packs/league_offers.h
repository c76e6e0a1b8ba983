#pragma once

#include "progression/shop/packs/offer_window.h"
#include "progression/shop/views/purchase_element.h"

// A league's pack in the shop, for the first days in that league.
class ShowOnNewLeague : public Component {
public:
    int ShowOnLeague = 0;
    Handle<PurchaseElement> purchaseElement;
    // Optional.
    Handle<TextLabel> txtGoldAmount;
    Handle<TextLabel> TimeLeftText;

    // As of the last refresh.
    bool CanBeShown() const { return canBeShown; }
    void RefreshVisibility();

private:
    void OnFirstFrame() override;
    void OnFrame() override { countdown.Show(TimeLeftText); }

    bool canBeShown = false;
    OfferCountdown countdown;
};

// The shop's section of league packs, which is there only while one of them is.
class HideWhenNoRecentLeague : public Component {
public:
    std::vector<Handle<ShowOnNewLeague>> LeagueOffers;

    void Refresh();

private:
    void OnEnable() override;
    void OnDisable() override;
};
