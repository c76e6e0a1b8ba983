#include <benchmark/benchmark.h>

#include "engine/host/display.h"
#include "engine/render/bitmap.h"
#include "playtest/driver.h"
#include "playtest/league_start.h"
#include "playtest/screen_probe.h"

namespace {

void ReachMenu(playtest::Driver& game) {
    playtest::StartAtLeague(game, 1);
    playtest::RunUntilShown(game, "btn_Settings", 10.0);
}

// Everything between the start of the program and its first picture, but the opening of a real window.
void FirstFrame(benchmark::State& state) {
    for (auto _ : state) {
        playtest::Driver game({});
        game.Step();
        benchmark::DoNotOptimize(game.OffscreenDisplay().Capture());
    }
}
BENCHMARK(FirstFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

// What every end-to-end test pays before it begins.
void BootToMenuUndrawn(benchmark::State& state) {
    for (auto _ : state) {
        playtest::Driver game({});
        ReachMenu(game);
    }
}
BENCHMARK(BootToMenuUndrawn)->Unit(benchmark::kMillisecond);

void MenuFrameUndrawn(benchmark::State& state) {
    playtest::Driver game({});
    ReachMenu(game);
    for (auto _ : state) game.Step();
}
BENCHMARK(MenuFrameUndrawn)->Unit(benchmark::kMicrosecond);

void MenuFrameDrawn(benchmark::State& state) {
    playtest::Driver game({});
    ReachMenu(game);
    game.OffscreenDisplay().Capture();
    for (auto _ : state) {
        game.Step();
        // Reading the picture back waits for the rasteriser, as showing it would.
        benchmark::DoNotOptimize(game.OffscreenDisplay().Capture());
    }
}
BENCHMARK(MenuFrameDrawn)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
