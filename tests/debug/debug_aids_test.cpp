/*
 * Launches the demo sphere with the Space key and follows it down to the ground, once with its own
 * gravity and once with the engine's, expecting it near the end point both times.
 */
#include "debug/parabola_examples.h"
#include "engine/input/input_feed.h"
#include "engine/physics/body.h"
#include "engine/physics/physics.h"
#include "engine/scene/scenes.h"
#include "support/engine_test.h"

namespace {

using ParabolaExamplesTest = EngineTest;

TEST_F(ParabolaExamplesTest, TheSphereComesDownOnTheEndPointUnderEitherGravity) {
    for (const bool custom : {true, false}) {
        // Restarting clears the previous round's sphere, so FindFirst below can't pick up the old
        // one.
        Restart();
        auto& demo = Spawn<ParabolaExamples>();
        demo.m_height = 3.0f;
        demo.m_useGravityCustom = custom;
        demo.m_startPoint = Object::Create("Start");
        demo.m_endPoint = demo.m_startPoint->AddChild("End", {2, 0, 5});
        InputFeed::PressKey(Key::Space);
        RunFrames(5);

        const Object& sphere = Scenes::FindFirst<Body>()->Self();
        while (sphere.Position().y > 0.0f) RunFrames();
        EXPECT_THAT(sphere.Position(), IsNear(Vec3(2, 0, 5), 0.3f));
        EXPECT_FLOAT_EQ(Physics::Gravity().y, custom ? -18.0f : -9.81f);
    }
}

}  // namespace
