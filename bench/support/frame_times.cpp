/*
 * Times drawn frames against an off-screen window and turns them into counters, with helpers that
 * set up the benchmark and the game's settings. The first frame is reported apart and a few more
 * are discarded, so that one-time work stays out of the timed loop.
 */
#include "support/frame_times.h"

#include <chrono>

#include <GLES3/gl3.h>
#include <sys/resource.h>

#include "engine/host/window.h"
#include "engine/render/frame_renderer.h"
#include "engine/render/rendering.h"
#include "engine/render/screen.h"

using namespace engine;

namespace {

constexpr int kSettlingFrames = 5;
constexpr int kTimedFrames = 600;

// Of the whole process so far: run one benchmark alone to know its own.
double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives the peak in kilobytes.
    return usage.ru_maxrss / 1024.0;
}

}  // namespace

void TimeDrawnFrames(benchmark::State& state, Engine& run) {
    TimeDrawnFrames(state, [&run] { run.Step(1.0f / 60.0f); });
}

void TimeDrawnFrames(benchmark::State& state, const std::function<void()>& step) {
    const auto window = Window::OpenOffscreen({Screen::Width(), Screen::Height()});
    FrameRenderer renderer;
    const auto timeFrame = [&] {
        const auto start = std::chrono::steady_clock::now();
        step();
        renderer.Draw({Screen::Width(), Screen::Height()});
        // Waits until the drawing is finished; otherwise the clock could stop while commands are
        // still queued.
        glFinish();
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    };
    state.counters["first_ms"] = timeFrame();
    for (int frame = 0; frame < kSettlingFrames; ++frame) timeFrame();

    std::vector<double> times;
    int preparations = 0;
    for (auto _ : state) {
        times.push_back(timeFrame());
        preparations += Rendering::LastFrame().preparations;
    }
    // Sorted times are read by position: of 600, the median is at index 300 and the 99th
    // percentile at 594.
    std::ranges::sort(times);
    state.counters["best_ms"] = times.front();
    state.counters["median_ms"] = times[times.size() / 2];
    state.counters["p99_ms"] = times[times.size() * 99 / 100];
    // This and the calls are of the last frame, while the preparations are summed over the timed
    // ones.
    state.counters["triangles"] = Rendering::LastFrame().triangles;
    state.counters["calls"] = Rendering::LastFrame().drawCalls;
    state.counters["preparations"] = preparations;
    state.counters["peak_MB"] = PeakMegabytes();
}

void AsDrawnFrames(benchmark::internal::Benchmark* benchmark) {
    benchmark->Iterations(kTimedFrames)->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMillisecond);
}

RunSettings AtFullSize(RunSettings settings) {
    // Replaces any remote configuration already in the settings.
    settings.remoteConfig =
        DataNode::Parse(R"({"DynamicResolutionConfiguration": {"isEnabledOnAndroid": false}})", "full size");
    return settings;
}
