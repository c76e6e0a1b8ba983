/*
 * Restarts the starter pack's countdown whenever this object is enabled, and shows or hides the
 * dependent object by whether the window has run out.
 */
#include "progression/shop/packs/starter_pack_shop_time_updater.h"

#include "engine/ui/localized_label.h"
#include "engine/ui/text_label.h"

void StarterPackShopTimeUpdater::OnEnable() {
    const OfferWindow window = OfferWindow::AfterEquipTutorial(GetAvailabilityDays());
    LocalizedLabel::Of(*txtTimeLeft).upperCase = true;
    countdown.Restart(window.end);
    toHideWhenTimeRunsOut->SetActive(!window.HasRunOut());
}
