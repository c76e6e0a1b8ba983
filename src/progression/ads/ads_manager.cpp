/*
 * Passes adverts on to the publisher service. A call that takes a callback mutes the game first
 * and gives the service a wrapper that, on closing, restores the sound, runs the callback and
 * locks portrait again. NotifyInterstitialWindow puts a level rule in front of ShowInterstitial.
 */
#include "progression/ads/ads_manager.h"

#include "kit/save/save_manager.h"
#include "kit/sound/sound_manager.h"
#include "progression/leagues/league_info.h"
#include "services/device/network.h"
#include "services/device/orientation.h"
#include "services/publisher/ads.h"

namespace Volley {
namespace {

constexpr int kLastLevelWithoutInterstitials = kMinLevelToUnlockLeagues + 2;

// Mutes the game, and returns what brings it back when the advert closes.
template <class... Outcome>
std::function<void(Outcome...)> SuspendUntilClosed(std::function<void(Outcome...)> onComplete) {
    if (const auto sound = SoundManager::Instance()) sound->MuteAudio();
    return [onComplete = std::move(onComplete)](Outcome... outcome) {
        if (const auto sound = SoundManager::Instance()) sound->UnmuteAudio();
        if (onComplete) onComplete(outcome...);
        AdsManager::ForcePortrait();
    };
}

}  // namespace

bool AdsManager::NotifyInterstitialWindow(std::function<void()> OnComplete) {
    // The limit is inclusive: if leagues open at level 5, levels up to 7 are spared and 8 is the
    // first to qualify.
    if (SaveManager::currentSave->currentLevel <= kLastLevelWithoutInterstitials) return false;
    ShowInterstitial(std::move(OnComplete));
    return true;
}

void AdsManager::ShowInterstitial(std::function<void()> OnComplete) {
    services::Ads::ShowInterstitial(SuspendUntilClosed(std::move(OnComplete)));
}

void AdsManager::ShowInterstitial() { services::Ads::ShowInterstitial(); }

void AdsManager::ShowRewardedVideo(std::function<void(bool)> OnComplete, const std::string& rvName) {
    // This must come before SuspendUntilClosed, which mutes at once: with no video to close,
    // nothing would bring the sound back.
    if (!services::Ads::IsRewardedVideoAvailable()) return;
    services::Ads::ShowRewardedVideo(rvName, SuspendUntilClosed(std::move(OnComplete)));
}

void AdsManager::ForcePortrait() { services::Orientation::LockPortrait(); }

bool AdsManager::InternetIsConnected() { return services::Network::IsReachable(); }

}  // namespace Volley
