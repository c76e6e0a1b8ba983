#include <benchmark/benchmark.h>

#include "content/characters/athlete_rig.h"
#include "engine/runtime/engine.h"

namespace {

// A busy moment: all four run at an angle, which blends four clips, and two hold a stance on top.
void FourAthletesFrame(benchmark::State& state) {
    Engine run({});
    for (int athlete = 0; athlete < 4; ++athlete) {
        Animator& animator = *AddAthleteRig(Object::Create("Player"), "Model").Animator();
        animator.SetFloat("Forward", 3.0f);
        animator.SetFloat("Sideward", 1.0f);
        if (athlete < 2) animator.Play("Receive Prepare", 1);
    }
    for (auto _ : state) run.Step(1.0f / 60.0f);
}
BENCHMARK(FourAthletesFrame)->Unit(benchmark::kMicrosecond);

void LoadAthleteClips(benchmark::State& state) {
    for (auto _ : state) {
        const Engine run({});
        benchmark::DoNotOptimize(AthleteMachine());
    }
}
BENCHMARK(LoadAthleteClips)->Unit(benchmark::kMillisecond);

}  // namespace
