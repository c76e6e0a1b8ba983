/*
 * Fills in a pack's popup as it opens: the gold amount if there is a label for it, and the
 * countdown.
 */
#include "progression/shop/packs/popup_shop.h"

#include "app/app.h"
#include "kit/ui/view_helpers.h"
#include "progression/shop/views/purchase_element.h"

namespace VARNOKGameKit {

void PopupShop::DisplayPopup() {
    Popup::DisplayPopup();
    if (txtGoldAmount) {
        const int gold = Self().Get<PurchaseElement>()->Config().BaseMoneyAmount;
        Log::Info("Gold Amount: {}", gold);
        SetText(txtGoldAmount, gold);
    }
    // The days and the window function are read here, so set both before displaying the popup.
    countdown.Restart(window(AvailabilityDays).end);
    App::Instance()->JustUnlockedLeague = false;
}

}  // namespace VARNOKGameKit
