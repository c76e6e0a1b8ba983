#include "support/frame_times.h"

#include <chrono>

#include <GLES3/gl3.h>

#include "engine/host/window.h"
#include "engine/render/frame_renderer.h"
#include "engine/render/rendering.h"
#include "engine/render/screen.h"

using namespace engine;

namespace {

constexpr int kSettlingFrames = 5;
constexpr int kTimedFrames = 300;

}  // namespace

void TimeDrawnFrames(benchmark::State& state, Engine& run) {
    const auto window = Window::OpenOffscreen({Screen::Width(), Screen::Height()});
    FrameRenderer renderer;
    const auto timeFrame = [&] {
        const auto start = std::chrono::steady_clock::now();
        run.Step(1.0f / 60.0f);
        renderer.Draw({Screen::Width(), Screen::Height()});
        glFinish();
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    };
    state.counters["first_ms"] = timeFrame();
    for (int frame = 0; frame < kSettlingFrames; ++frame) timeFrame();

    std::vector<double> times;
    for (auto _ : state) times.push_back(timeFrame());
    std::ranges::sort(times);
    state.counters["best_ms"] = times.front();
    state.counters["median_ms"] = times[times.size() / 2];
    state.counters["p99_ms"] = times[times.size() * 99 / 100];
    state.counters["triangles"] = Rendering::LastFrame().triangles;
    state.counters["calls"] = Rendering::LastFrame().drawCalls;
}

void AsDrawnFrames(benchmark::internal::Benchmark* benchmark) {
    benchmark->Iterations(kTimedFrames)->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMillisecond);
}
