#include <chrono>

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include "engine/host/window.h"
#include "engine/render/frame_renderer.h"
#include "engine/render/screen.h"
#include "playtest/league_start.h"
#include "playtest/match/match_runner.h"
#include "support/commands.h"
#include "support/frame_times.h"

// What a sitting costs in memory and what a match costs in time, as the limits in the README have them.
namespace playtest {
namespace {

// Its court has the most to draw.
constexpr int kHeaviestLeague = 8;
constexpr double kDrawnMatchSeconds = 20.0;

// Draws every frame that the driver runs while `drawing` is set, as a window would show it.
class DrawnRun : public Tracked {
public:
    explicit DrawnRun(Driver& driver) {
        driver.OnBeforeFrame.Subscribe(this, [this] {
            if (drawing) renderer_.Draw({Screen::Width(), Screen::Height()});
        });
    }

    bool drawing = true;

private:
    std::unique_ptr<Window> window_ = Window::OpenOffscreen({Screen::Width(), Screen::Height()});
    FrameRenderer renderer_;
};

constexpr std::string_view kMenus = R"(until Screen_Start
wait 1
tap tabLineup/tabButton
until Screen_Collection
wait 0.6
tap card_Character1
wait 1
tap cardSelectBackBtn
wait 1
tap tabStore/tabButton
until Screen_Shop
wait 1
tap tabMain/tabButton
until Screen_Start
wait 1
tap btn_Settings
until PopupSettings
wait 1
tap PopupSettings/closeButton
wait 1
tap btn_Start
until Screen_Leagues
wait 1
tap League8/btn_paidStart
until Screen_Matchmaking
bot expert
until Screen_HUD 30
)";

constexpr std::string_view kWayBack = R"(until btn_Continue
wait 1
tap btn_Continue
until Screen_Start
wait 2
)";

// One process: the menus, twenty seconds of a match on the heaviest court and the rest of it undrawn, its end screen
// and the way back, all at full size. The peak is that of the whole process, so run this alone.
void PeakMemory(benchmark::State& state) {
    for (auto _ : state) {
        Driver driver(AtFullSize());
        StartAtLeague(driver, kHeaviestLeague);
        Interpreter commands(driver);
        DrawnRun run(driver);
        try {
            Obey(commands, kMenus);
            driver.Wait(kDrawnMatchSeconds);
            run.drawing = false;
            Obey(commands, "until btn_Continue 900");
            run.drawing = true;
            Obey(commands, kWayBack);
            if (driver.ErrorsLogged() > 0) throw Failure("an error was logged");
        } catch (const Failure& failure) {
            return state.SkipWithError(failure.what());
        }
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}
BENCHMARK(PeakMemory)->Iterations(1)->Unit(benchmark::kSecond);

// Matches between the average bot and the computer on the heaviest court, against the clock on the wall.
void UndrawnMatch(benchmark::State& state) {
    double gameSeconds = 0.0;
    std::chrono::duration<double> realSeconds{};
    uint64_t seed = 0;
    for (auto _ : state) {
        Driver driver({.engine = {.dataDirectory = {}, .seed = seed++}});
        StartAtLeague(driver, kHeaviestLeague);
        BotSeat seat(driver);
        seat.Seat(Skill::Average);
        StartMatch(driver);
        const auto start = std::chrono::steady_clock::now();
        gameSeconds += FinishMatch(driver).gameSeconds;
        realSeconds += std::chrono::steady_clock::now() - start;
    }
    state.counters["x_real_time"] = gameSeconds / realSeconds.count();
}
BENCHMARK(UndrawnMatch)->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace playtest
