/*
 * Brings the game from its first frame to a running application object. The loading canvas is
 * shown first, a routine then waits for the remote configuration, and only after that is the
 * application made from its template and given the parts of the loading screen.
 */
#include "app/boot/preloader.h"

#include "app/app.h"
#include "app/config/remote_config_loader.h"
#include "app/loading/loader.h"
#include "app/loading/multi_scene_loader_with_progress.h"
#include "engine/host/main_loop.h"
#include "engine/ui/canvas.h"

namespace {

constexpr int kFramesPerSecond = 60;

void StopBoot(Object& application, std::string_view reason) {
    Log::Error("{}", reason);
    // What is there of it must not start without the rest.
    application.SetActive(false);
}

}  // namespace

void Preloader::OnFirstFrame() {
    SetTargetFrameRate(kFramesPerSecond);
    _loadingCanvas->Self().SetActive(true);
    StartRoutine(StartWhenConfigured());
}

Routine Preloader::StartWhenConfigured() {
    // Never in the first frame, which is only there to get the loading screen shown.
    do {
        // Waiting comes before the test, so one frame passes even if the configuration is already
        // there.
        co_await NextFrame();
    } while (!_remoteConfig->IsInitialized());
    // No frame is awaited between making the object and filling it in, as App uses its loading
    // screen in its own first frame.
    HandOverTo(_appTemplate.Instantiate());
}

void Preloader::HandOverTo(Object& application) const {
    // All three are looked up before anything is assigned, so a missing one leaves none of them
    // partly filled in.
    const Handle<App> app = application.Get<App>();
    const Handle<Loader> loader = application.GetInChildren<Loader>();
    const Handle<MultiSceneLoaderWithProgress> progress = application.GetInChildren<MultiSceneLoaderWithProgress>();
    if (!app) return StopBoot(application, "Missing App");
    if (!loader) return StopBoot(application, "Missing Loader");
    if (!progress) return StopBoot(application, "Missing Progress");

    app->screenLoading = _screenLoading;
    progress->loadingScreen = _screenLoading;
    progress->progressBar = _progressBar;
    progress->progressText = _progressText;
    loader->loadingCamera = _loadingCamera;
    loader->loadingCanvas = _loadingCanvas;
}
