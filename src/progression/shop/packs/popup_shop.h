#pragma once

#include "kit/ui/popup.h"
#include "progression/shop/packs/offer_window.h"

namespace VARNOKGameKit {

// A pack and its countdown. The pack's PurchaseElement is on the same object.
class PopupShop : public Popup {
public:
    // Optional.
    Handle<TextLabel> txtGoldAmount;
    Handle<TextLabel> txtTimeLeft;
    int AvailabilityDays = 1;
    // What those days are counted from.
    OfferWindow (*window)(int days) = OfferWindow::AfterLastLeagueUnlock;

    void DisplayPopup() override;

private:
    void OnFrame() override { countdown.Show(txtTimeLeft); }

    OfferCountdown countdown;
};

}  // namespace VARNOKGameKit
