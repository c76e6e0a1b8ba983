/*
 * Starts, steps and ends one run of the game, mostly by calling the engine's global systems in a
 * fixed order. Statics are reset at both ends of a run, so one run leaves nothing in them for the
 * next.
 */
#include "engine/runtime/engine.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/camera/camera_rig.h"
#include "engine/core/random.h"
#include "engine/core/run_static.h"
#include "engine/core/time.h"
#include "engine/input/input_feed.h"
#include "engine/physics/physics.h"
#include "engine/scene/routine_scheduler.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "engine/storage/storage.h"
#include "engine/tween/tween_player.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_pointer.h"

namespace engine {

// Storage is opened before the body runs, so a data directory in use throws before any static is
// reset.
Engine::Engine(const EngineSettings& settings) : storage_(std::make_unique<Storage>(settings.dataDirectory)) {
    ResetRunStatics();
    Random::SeedStreams(settings.seed);
    WallClock::SetSource(settings.wallClock);
}

Engine::~Engine() {
    // The quit calls come first, while every object can still be reached.
    World::Current().AppQuitCalls();
    Scenes::DestroyEverything();
    ResetRunStatics();
}

// This is the frame order that docs/architecture.md describes.
void Engine::Step(float realSeconds) {
    World& world = World::Current();
    Time::BeginFrame(realSeconds);
    Audio::Advance(realSeconds);
    InputFeed::BeginFrame();
    Physics::ShowStepped();
    Scenes::AdvanceJobs();

    world.FirstFrameCalls();
    Canvas::SettleAll();
    UiPointer::Dispatch();

    // Runs zero, one or several times a frame, depending on the time gathered, and always with the
    // same step length. Components get their call before the step that acts on it.
    while (Time::NextPhysicsStep()) {
        world.PhysicsStepCalls();
        Physics::Step(Time::kPhysicsStep);
    }

    world.FrameCalls();
    RoutineScheduler::Current().ResumeDue();
    Animator::AdvanceAll();
    TweenPlayer::Current().Advance();

    // Follows the physics loop, which settles the fraction left over, and precedes the late calls
    // and cameras, so they see the places that will be drawn.
    Physics::ShowBetweenSteps(Time::PhysicsStepFraction());
    world.LateFrameCalls();
    CameraRig::UpdateAll();

    Scenes::FinishFrame();
    Canvas::SettleAll();
}

void Engine::SetPaused(bool paused) {
    Audio::SetPaused(paused);
    // Components hear only of a change, so pausing twice gives one call. The flag is already new
    // when they are called.
    if (std::exchange(paused_, paused) != paused) World::Current().AppPauseCalls(paused);
}

}  // namespace engine
