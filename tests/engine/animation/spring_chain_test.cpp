/*
 * Tests a chain of two spring bones hanging from a moving head. The head is moved by hand before
 * each frame, and the tip is measured relative to it, so only the chain's own lag or swing shows.
 */
#include "engine/animation/spring_chain.h"

#include "support/engine_test.h"

using namespace engine;

namespace {

class SpringChainTest : public EngineTest {
protected:
    SpringChainTest() {
        Object& first = head->AddChild("First");
        chain->bones = {first, first.AddChild("Second", {0, -0.1f, 0})};
    }

    void RunForward(float frameSeconds = kFrame) {
        for (int frame = 0; frame < 20; ++frame) {
            head->SetPosition(head->Position() + kForward * 3.0f * frameSeconds);
            RunFrames(1, frameSeconds);
        }
    }

    Vec3 Tip() const { return chain->bones[1]->ToWorld(chain->tip) - head->Position(); }

    const Vec3 kHanging{0, -0.2f, 0};
    Handle<SpringChain> chain = Spawn<SpringChain>();
    // Must be declared after chain, because members are initialised in this order and the head is
    // the chain's own object.
    Handle<Object> head = chain->Self();
};

TEST_F(SpringChainTest, TrailsBehindARunnerAndComesToRestAtAnyFrameRate) {
    for (const float frameSeconds : {1.0f / 144, kFrame, 0.2f}) {
        RunForward(frameSeconds);
        EXPECT_LT(Tip().z, -0.03f) << frameSeconds;
        // Each rate ends at rest, so the next one starts from a still chain.
        RunFrames(600, frameSeconds);
        EXPECT_THAT(Tip(), IsNear(kHanging, 1e-3f));
    }
}

TEST_F(SpringChainTest, HangsAsBuiltWithoutWeightWhenDisabledAndAfterATeleport) {
    RunForward();
    chain->blendWeight = 0.0f;
    RunForward();
    EXPECT_THAT(Tip(), IsNear(kHanging, 1e-4f));

    chain->blendWeight = 1.0f;
    RunForward();
    chain->SetEnabled(false);
    // No frame runs in between: disabling has to restore the built pose at once.
    EXPECT_THAT(Tip(), IsNear(kHanging, 1e-4f));

    chain->SetEnabled(true);
    RunFrames();
    // A jump this far within one frame must not be taken for speed, or the chain would be flung
    // out behind the head.
    head->SetPosition({9, 0, 0});
    RunFrames();
    EXPECT_THAT(Tip(), IsNear(kHanging, 1e-3f));
}

}  // namespace
