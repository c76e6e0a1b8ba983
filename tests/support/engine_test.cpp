/*
 * Steps the engine and the wall clock together; the clock moves first, so a frame already sees its
 * own time.
 */
#include "support/engine_test.h"

using namespace std::chrono;

void EngineTest::Restart(engine::EngineSettings settings) {
    settings.wallClock = [this] { return floor<milliseconds>(wallClock); };
    run.reset();
    run.emplace(settings);
}

void EngineTest::RunFrames(int count, float frameSeconds) {
    for (int i = 0; i < count; ++i) {
        wallClock += round<microseconds>(duration<float>(frameSeconds));
        run->Step(frameSeconds);
    }
}
