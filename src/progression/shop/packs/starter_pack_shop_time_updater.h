#pragma once

#include "progression/shop/packs/offer_window.h"

// The starter pack's countdown in the shop. It belongs above what it hides, to bring that back for a new window.
class StarterPackShopTimeUpdater : public Component {
public:
    Handle<TextLabel> txtTimeLeft;
    Handle<Object> toHideWhenTimeRunsOut;

    static int GetAvailabilityDays() { return OfferWindow::kStarterPackDays; }

private:
    void OnEnable() override;
    void OnFrame() override { countdown.Show(txtTimeLeft); }

    OfferCountdown countdown;
};
