/*
 * Starts all the requested scene loads together, then follows them frame by frame until they are
 * done and the minimum time is over. Only then does the screen begin to fade, and one frame later
 * the listeners are told. The elapsed time is shared by the whole component, so one load should
 * finish before the next begins.
 */
#include "app/loading/multi_scene_loader_with_progress.h"

#include "engine/scene/scenes.h"
#include "engine/ui/fade_group.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_label.h"
#include "engine/ui/ui_tween.h"

namespace Volley {
namespace {

constexpr float kFadeSeconds = 0.2f;

// The bar counts a load this far along as complete.
constexpr float kFullProgress = 0.9f;

// The bar starts ahead by this share of the minimum time, so that it is seen full before the screen goes.
constexpr float kLeastHeadStart = 0.1f;
constexpr float kMostHeadStart = 0.25f;

}  // namespace

void MultiSceneLoaderWithProgress::LoadScenes(const std::vector<std::string>& sceneNames) {
    loadingElapsedTime = 0.0f;
    if (useLoadingScreen) ShowScreen();

    Loads loads;
    for (const std::string& name : sceneNames) loads.push_back(Scenes::Load(name));
    StartRoutine(Follow(std::move(loads)));
}

Routine MultiSceneLoaderWithProgress::Follow(Loads loads) {
    const float headStart = minLoadingTime * Random::Decor().Range(kLeastHeadStart, kMostHeadStart);
    // An empty list counts as done but still waits out the minimum time.
    while (!std::ranges::all_of(loads, &SceneJob::done) || loadingElapsedTime < minLoadingTime) {
        loadingElapsedTime += Time::Delta();
        // Set again on every pass, so a pause or slow motion begun elsewhere does not last through
        // the load.
        Time::SetScale(1.0f);
        if (useLoadingBar) ShowProgress(loads, headStart);
        co_await NextFrame();
    }
    if (useLoadingScreen) FadeScreenAway();
    // This wait also gives callers time to subscribe after LoadScenes returns.
    co_await NextFrame();
    OnAllScenesLoaded.Raise();
}

void MultiSceneLoaderWithProgress::ShowScreen() {
    FadeGroup& group = FadeGroup::Of(*loadingScreen);
    // A fade left from the previous load would otherwise go on and hide the screen during this
    // one.
    Tween::KillAll(group);
    group.alpha = 1.0f;
    loadingScreen->SetActive(true);
}

void MultiSceneLoaderWithProgress::FadeScreenAway() {
    const auto hide = [screen = loadingScreen] {
        screen->SetActive(false);
        Log::Info("The loading screen is gone");
    };
    UiTween::Fade(FadeGroup::Of(*loadingScreen), 0.0f, kFadeSeconds).Ease(Ease::InQuad).OnComplete(hide);
}

// The bar shows the smaller of real and timed progress. Loads at 0.9 and 0.45 average 0.675, which
// is 0.75 of full; after 0.6 of 1.5 seconds with a head start of 0.3, the timed value is 0.6, so
// the bar stands at about 60%.
void MultiSceneLoaderWithProgress::ShowProgress(const Loads& loads, float headStart) {
    float total = 0.0f;
    for (const auto& load : loads) total += load->progress;
    const float real = loads.empty() ? 1.0f : total / static_cast<float>(loads.size()) / kFullProgress;
    const float fake = minLoadingTime > 0.0f ? (loadingElapsedTime + headStart) / minLoadingTime : 1.0f;
    const float bar = Clamp01(std::min(real, fake));
    progressBar->SetValue(bar);
    progressText->SetText(fmt::format("{}%", static_cast<int>(bar * 100.0f)));
}

}  // namespace Volley
