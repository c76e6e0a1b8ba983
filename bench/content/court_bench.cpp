#include <benchmark/benchmark.h>

#include "content/courts/courts.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/scenes.h"
#include "playtest/league_start.h"
#include "playtest/match/match_runner.h"
#include "support/frame_times.h"

namespace playtest {
namespace {

// Ten seconds of a real match, with its players, effects and HUD, in the league that has this court.
void DrawnMatch(benchmark::State& state) {
    Driver driver(AtFullSize());
    StartAtLeague(driver, static_cast<int>(state.range(0)));
    BotSeat seat(driver);
    seat.Seat(Skill::Expert);
    StartMatch(driver);
    TimeDrawnFrames(state, [&] { driver.Step(); });
}
BENCHMARK(DrawnMatch)->ArgName("court")->DenseRange(1, kCourtCount)->Apply(AsDrawnFrames);

void PaintEveryMeshAndTexture() {
    for (const Handle<MeshRenderer> layer : Scenes::FindAll<MeshRenderer>()) {
        layer->mesh->Data();
        if (layer->material->texture) layer->material->texture->PaintWhole();
    }
}

// What a court adds to a load, undrawn and drawn.
void CourtBuilding(benchmark::State& state) {
    Engine run({});
    Scenes::Define("Court", [&] { DressCourt(static_cast<int>(state.range(0))); });
    for (auto _ : state) {
        Scenes::LoadNow("Court");
        if (state.range(1)) PaintEveryMeshAndTexture();
        run.Step(Driver::kFrameSeconds);
        Scenes::Unload("Court");
        run.Step(Driver::kFrameSeconds);
    }
}
BENCHMARK(CourtBuilding)->ArgNames({"court", "drawn"})->ArgsProduct({{1, 5, 8}, {0, 1}})->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace playtest
