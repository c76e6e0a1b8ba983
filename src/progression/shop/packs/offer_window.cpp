/*
 * Works out when a timed offer ends and counts down to that moment. A view takes a window's end,
 * passes it to Restart and then calls Show every frame.
 */
#include "progression/shop/packs/offer_window.h"

#include "app/config/remote_config_loader.h"
#include "kit/save/save_manager.h"
#include "kit/ui/view_helpers.h"
#include "progression/leagues/leagues_manager.h"

OfferWindow OfferWindow::AfterLastLeagueUnlock(int days) {
    return {LeaguesManager::Instance()->GetLastLeagueUnlockTime() + std::chrono::days(days), days};
}

OfferWindow OfferWindow::AfterEquipTutorial(int days) {
    const Moment start(std::chrono::milliseconds(SaveManager::currentSave->finishEquipTutorialTimestamp));
    return {start + std::chrono::days(days), days};
}

int OfferWindow::LeagueOfferDays() { return RemoteConfigLoader::ShopConfiguration->leagueOfferAvailabilityDays; }

void OfferCountdown::Restart(Moment offerEndDate) {
    _offerEndDate = offerEndDate;
    _timeRanOut = false;
}

void OfferCountdown::Show(Handle<TextLabel> label) {
    // Once "endsnow" is set, the label is left alone until Restart clears the flag.
    if (_timeRanOut) return;
    const auto span = _offerEndDate - WallClock::Now();
    _timeRanOut = span.count() <= 0;
    if (_timeRanOut) return SetTerm(label, "endsnow");
    // Hours are not split into days, so two days, one hour and five minutes read "49:05:00".
    const std::chrono::hh_mm_ss left(span);
    SetTerm(label, "timeleft",
            {fmt::format("{:02}:{:02}:{:02}", left.hours().count(), left.minutes().count(), left.seconds().count())});
}
