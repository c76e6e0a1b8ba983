/*
 * Times one undrawn engine step over a scene in which some objects move, some scale and the rest
 * stand idle.
 */
#include <benchmark/benchmark.h>

#include "engine/core/time.h"
#include "engine/runtime/engine.h"
#include "engine/scene/object.h"
#include "engine/tween/tween.h"

namespace engine {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

class Drifter : public Component {
    void OnFrame() override { Self().SetPosition(Self().Position() + kForward * Time::Delta()); }
};

// 2,000 objects in families of ten, 200 of them updating and 100 tweening.
void FrameOfTwoThousandObjects(benchmark::State& state) {
    Engine run({});
    for (int family = 0; family < 200; ++family) {
        Object& parent = Object::Create("Parent");
        parent.Add<Drifter>();
        for (int child = 0; child < 9; ++child) parent.AddChild("Child").Add<Component>();
        // Even families alone, which gives 100 tweens; looping for ever keeps the load the same
        // however many iterations run.
        if (family % 2 == 0) Tween::Scale(parent, 2.0f, 1.0f).Loops(Tween::kForever, LoopType::Yoyo);
    }
    for (auto _ : state) run.Step(kFrame);
}
BENCHMARK(FrameOfTwoThousandObjects)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace engine
