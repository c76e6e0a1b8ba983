/*
 * Shows one advert at a time, and reports its end to the analytics and to the caller. Interstitial
 * and rewarded adverts both go through Show, which holds the advert in the shared state from
 * opening until OnClosed; meanwhile further requests are refused with false.
 */
#include "services/publisher/ads.h"

#include "engine/core/run_static.h"
#include "engine/scene/object.h"
#include "services/publisher/advert.h"
#include "services/publisher/analytics.h"
#include "services/publisher/promoted_games.h"
#include "services/publisher/views/advert_card.h"

namespace services::Ads {
namespace {

struct AdsState {
    Simulation simulation = Simulation::Complete;
    engine::Handle<Advert> showing;
};

engine::RunStatic<AdsState> state;

bool IsAvailable() { return state->simulation != Simulation::Unavailable && !state->showing; }

// Waits first, because Advert::Skip does nothing until CanSkip is true.
engine::Routine SkipAtOnce(Advert& advert) {
    while (!advert.CanSkip()) co_await engine::NextFrame();
    advert.Skip();
}

void Show(bool rewarded, const std::string& placement, std::function<void(bool)> onClosed) {
    if (!IsAvailable()) return onClosed(false);

    Advert& advert = OpenAdvertCard(NextPromotedGame(), rewarded);
    state->showing = advert;
    advert.OnClosed.Subscribe(&advert, [=](bool completed) {
        // Cleared before onClosed runs, so that the callback can show another advert straight
        // away.
        state->showing = nullptr;
        Analytics::CustomEvent("ad_closed", {{"placement", placement}, {"completed", completed}}, "ads");
        onClosed(completed);
    });
    if (state->simulation == Simulation::Skip) advert.StartRoutine(SkipAtOnce(advert));
}

}  // namespace

void ShowInterstitial(std::function<void()> onClosed) {
    // The wrapper lets onClosed be empty; Show calls its callback unchecked, and an empty
    // std::function throws.
    Show(false, "interstitial", [onClosed](bool) {
        if (onClosed) onClosed();
    });
}

bool IsRewardedVideoAvailable() { return IsAvailable(); }

void ShowRewardedVideo(const std::string& placement, std::function<void(bool completed)> onClosed) {
    Show(true, placement, std::move(onClosed));
}

void NotifyRewardedButtonShown(const std::string& placement) {
    Analytics::CustomEvent("rewarded_button_shown", {{"placement", placement}}, "ads");
}

void Simulate(Simulation simulation) { state->simulation = simulation; }

}  // namespace services::Ads
