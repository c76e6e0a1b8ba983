#pragma once

#include <functional>

#include <benchmark/benchmark.h>

#include "content/game_run.h"
#include "engine/runtime/engine.h"

// Steps and draws the run off screen, one finished frame an iteration, and reports the median and
// the 99th percentile in milliseconds along with what the last frame drew.
void TimeDrawnFrames(benchmark::State& state, engine::Engine& run);
void TimeDrawnFrames(benchmark::State& state, const std::function<void()>& step);

// The rasteriser works on threads of its own: the CPU time shown is that of the whole process.
void AsDrawnFrames(benchmark::internal::Benchmark* benchmark);

// A game whose 3D picture is always drawn at full size, so that frames are timed at the size they are shown.
RunSettings AtFullSize(RunSettings settings = {});
