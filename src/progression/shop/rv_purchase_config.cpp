/*
 * Sells offers for watched videos. DoPurchase keeps both callbacks and shows one video; each
 * completed video raises a stored count, and the last one resets it, stores when the rest ends and
 * grants the reward. Until then the offer cannot be bought, and its price is the time left.
 */
#include "progression/shop/rv_purchase_config.h"

#include "engine/storage/preferences.h"
#include "engine/text/localization.h"
#include "progression/ads/ads_manager.h"
#include "progression/shop/stored_date.h"
#include "progression/shop/talvex_iap_manager.h"
#include "services/publisher/ads.h"

using namespace std::chrono;

std::string RVPurchaseConfig::ToTimerString(milliseconds span, bool ignoreSeconds) {
    const hh_mm_ss time(span);
    // 53 hours give "2d 05h", while exactly 24 hours fall through to "24h 00min".
    if (span > 24h) return fmt::format("{}d {:02}h", time.hours() / 24h, (time.hours() % 24h).count());
    if (span >= 1h || ignoreSeconds) return fmt::format("{}h {:02}min", time.hours().count(), time.minutes().count());
    if (span >= 1min) return fmt::format("{}min {:02}s", time.minutes().count(), time.seconds().count());
    return fmt::format("{}s", time.seconds().count());
}

void RVPurchaseConfig::DoPurchase(Callback callback, Callback onStep, const std::string&) {
    if (!IsOnSale()) return;
    _callback = std::move(callback);
    _refresh = std::move(onStep);
    // The offer may be gone by the time the video closes, hence the tracked handle. A video that
    // was not completed adds nothing to the count.
    const auto onClosed = [self = Handle<RVPurchaseConfig>(this)](bool completed) {
        if (self && completed) self->OnVideoWatched();
    };
    AdsManager::Instance()->ShowRewardedVideo(onClosed, VideoPlacement());
}

void RVPurchaseConfig::OnVideoWatched() {
    const int watched = Watched() + 1;
    // For three videos the stored values run 1, 2, 0, so the next round starts afresh.
    Preferences::SetInt(RV_AMOUNT_PREF + ID, watched < RVCount ? watched : 0);
    if (watched < RVCount) return _refresh();
    // Fractions of an hour count: 0.5 becomes 1,800,000 milliseconds.
    const duration<double, hours::period> delay(HoursDelay);
    StoredDate::Write(RV_RESET_DATE + ID, WallClock::Now() + round<milliseconds>(delay));
    _callback();
}

std::string RVPurchaseConfig::GetPrice() const {
    if (!CanPurchase()) return ToTimerString(TimeLeft(), /*ignoreSeconds=*/false);
    return RVCount < 2 ? Localization::Translate("free") : fmt::format("{}/{}", Watched(), RVCount);
}

Sprite RVPurchaseConfig::GetPriceIcon() const { return TalvexIAPManager::Instance()->RVIcon; }

void RVPurchaseConfig::RVOpportunityEvent() const { services::Ads::NotifyRewardedButtonShown(VideoPlacement()); }

// Capped so that a stored count above RVCount cannot show as, say, "5/3".
int RVPurchaseConfig::Watched() const { return std::clamp(Preferences::GetInt(RV_AMOUNT_PREF + ID), 0, RVCount); }

milliseconds RVPurchaseConfig::TimeLeft() const {
    const Moment now = WallClock::Now();
    // With no stored date this is zero, which CanPurchase takes as ready.
    return StoredDate::Read(RV_RESET_DATE + ID).value_or(now) - now;
}
