/*
 * Times single physics steps in a scene laid out like a rally: ground, a thin net, a ball and four
 * moving players. The scene is built once; each iteration places the players, throws the ball anew
 * when its cycle begins, and steps physics directly instead of running a whole engine frame.
 */
#include <benchmark/benchmark.h>

#include "engine/core/time.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/runtime/engine.h"
#include "engine/scene/object.h"

namespace engine {
namespace {

void AddBox(Vec3 center, Vec3 size) {
    auto& box = Object::Create("Scenery").Add<BoxCollider>();
    box.center = center;
    box.size = size;
}

Object& AddPlayer() {
    Object& player = Object::Create("Player");
    player.Add<Body>().SetKinematic(true);
    player.Add<CapsuleCollider>().center = kUp;
    for (int zone = 0; zone < 6; ++zone) player.AddChild("Zone").Add<CapsuleCollider>().isTrigger = true;
    return player;
}

// A ball that is thrown over a net again and again, and four running players with their hit zones.
void PhysicsStepOfARally(benchmark::State& state) {
    constexpr int kStepsPerThrow = 80;
    Engine run({});
    AddBox({0, -1, 0}, {60, 2, 60});
    // The ground's top lies at height 0, so this net stands from 0 to 2.
    AddBox({0, 1, 0}, {8, 2, 0.05f});
    Object* const players[] = {&AddPlayer(), &AddPlayer(), &AddPlayer(), &AddPlayer()};
    Object& ball = Object::Create("Ball");
    ball.Add<SphereCollider>().radius = 0.12f;
    Body& body = ball.Add<Body>();
    body.continuous = true;
    int step = 0;
    for (auto _ : state) {
        if (step == 0) {
            ball.SetPosition({0, 2, -6});
            body.SetVelocity({0, 6, 7});
        }
        // Over steps 0 to 79, x runs from 1.0 to 3.37 and then jumps back; z is -4.5, -1.5, 1.5
        // and 4.5.
        for (int i = 0; i < 4; ++i) players[i]->SetPosition({1.0f + 0.03f * step, 0, 3.0f * i - 4.5f});
        Physics::Step(Time::kPhysicsStep);
        step = (step + 1) % kStepsPerThrow;
    }
}
BENCHMARK(PhysicsStepOfARally)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace engine
