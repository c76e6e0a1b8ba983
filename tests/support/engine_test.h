#pragma once

#include <optional>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/math.h"
#include "engine/runtime/engine.h"
#include "engine/scene/object.h"

// A running engine with no scenes, no window and no files, whose wall clock moves with its frames.
class EngineTest : public testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    EngineTest() { Restart(); }

    // Ends the run and begins another. The wall clock is always the fixture's.
    void Restart(engine::EngineSettings settings = {});
    void RunFrames(int count = 1, float frameSeconds = kFrame);
    void RunSeconds(float realSeconds) { RunFrames(engine::RoundToInt(realSeconds / kFrame)); }

    // A new component on an object of its own.
    template <class T, class... Args>
    T& Spawn(Args&&... arguments) {
        return engine::Object::Create("Spawned").Add<T>(std::forward<Args>(arguments)...);
    }

    // 2030-01-01 12:00 UTC until frames pass or the test moves it.
    std::chrono::sys_time<std::chrono::microseconds> wallClock{std::chrono::seconds(1893499200)};
    std::optional<engine::Engine> run;
};

// Matches a vector within a distance of another.
MATCHER_P2(IsNear, expected, tolerance, "") { return glm::distance(arg, expected) <= tolerance; }

namespace glm {

template <length_t N>
void PrintTo(const vec<N, float>& vector, std::ostream* out) {
    for (length_t i = 0; i < N; ++i) *out << (i == 0 ? "(" : ", ") << vector[i];
    *out << ")";
}

}  // namespace glm
