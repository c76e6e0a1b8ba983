#pragma once

#include <functional>
#include <string>

// Advertising: a full-screen card that closes by itself after a short countdown, unless the player skips it first.
// A callback may come seconds later: capture handles, not pointers. It comes at once when no advert can be shown.
namespace services::Ads {

void ShowInterstitial(std::function<void()> onClosed = {});

bool IsRewardedVideoAvailable();

// `completed`: it was watched to its end, and the reward is due.
void ShowRewardedVideo(const std::string& placement, std::function<void(bool completed)> onClosed);

// The game shows a button that offers a rewarded video.
void NotifyRewardedButtonShown(const std::string& placement);

enum class Simulation {
    Complete,     // What happens by default.
    Skip,         // The viewer skips every advert as soon as possible.
    Unavailable,  // There is none to show.
};

void Simulate(Simulation simulation);

}  // namespace services::Ads
