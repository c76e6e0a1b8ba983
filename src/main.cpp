#include <cstdio>
#include <cstdlib>
#include <future>
#include <random>

#include "content/game_run.h"
#include "engine/audio/audio.h"
#include "engine/core/assets.h"
#include "engine/core/log.h"
#include "engine/host/display.h"
#include "engine/host/main_loop.h"
#include "engine/host/options.h"
#include "engine/host/quit_signal.h"
#include "engine/render/bitmap.h"
#include "services/device/haptics.h"
#include "services/device/host_language.h"
#include "services/device/orientation.h"

namespace {

using namespace engine;

constexpr int kIconPixels = 128;

void FinishSettingUp(Window& window) {
    const auto icon = Bitmap::FromSvg(Assets::Read("images/brand/app_icon.svg"), kIconPixels, kIconPixels);
    if (icon) window.SetIcon(*icon);
    Audio::OpenDevice();
    services::Haptics::OpenDevice();
}

std::unique_ptr<GameRun> Boot(const RunSettings& settings) {
    auto run = std::make_unique<GameRun>(settings);
    PrepareOverlays();
    return run;
}

void Play(Options options) {
    if (options.dataDir.empty()) options.dataDir = UserDataDirectory("sandspike");
    if (!options.seed) options.seed = std::random_device()();
    RunSettings settings = RunSettings::From(options);
    settings.languages = services::HostLanguages();

    services::Orientation::LockPortrait();  // before the window opens, which is when a host reads it

    // Loading the graphics driver takes as long as painting the loading screen, so the two go side by side.
    // Opening the window touches nothing of the engine, which is this thread's alone after the wait.
    auto booting = std::async(std::launch::async, Boot, settings);
    auto window = Window::Open("Sandspike", options.size.value_or(PixelSize{}));
    booting.wait();
    Display display(std::move(window));
    const std::unique_ptr<GameRun> run = booting.get();
    RunMainLoop(*run, display, [&display] { FinishSettingUp(display.Surface()); });
}

}  // namespace

int main(int argc, char** argv) {
    try {
        const auto options = ParseOptions({argv, argv + argc}, "Sandspike: one-finger beach volleyball.");
        if (!options) return EXIT_SUCCESS;
        Log::SetVerbose(options->verbose);
        QuitSignal::Listen();
        Play(*options);
        return EXIT_SUCCESS;
    } catch (const std::runtime_error& error) {
        std::fprintf(stderr, "sandspike: %s\n", error.what());
        return EXIT_FAILURE;
    }
}
