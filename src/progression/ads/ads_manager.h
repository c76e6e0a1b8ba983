#pragma once

#include <functional>
#include <string>

#include "kit/singleton.h"

namespace Volley {

// Every advert goes through here, which keeps the game silent while it plays. Rewards are the callers' to grant.
// A callback comes seconds later: capture handles, not pointers.
class AdsManager : public Singleton<AdsManager> {
public:
    // The interstitial of a match comes before its recap, and not when the player continues.
    bool FsBeforeEndScreen = true;

    // Shows an interstitial, except to a new player: then it returns false and never calls back.
    bool NotifyInterstitialWindow(std::function<void()> OnComplete);
    void ShowInterstitial(std::function<void()> OnComplete);
    // Leaves the sound on.
    void ShowInterstitial();
    // With no video available nothing happens, and there is no callback.
    void ShowRewardedVideo(std::function<void(bool completed)> OnComplete, const std::string& rvName);

    static void ForcePortrait();
    static bool InternetIsConnected();
};

}  // namespace Volley
