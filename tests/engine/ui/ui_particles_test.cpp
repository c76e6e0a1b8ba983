/*
 * Plays a particle effect on a canvas and checks how many particles live, when the effect stops
 * and where the particles go.
 */
#include "engine/ui/ui_particles.h"

#include "engine/ui/canvas.h"
#include "support/drawing_test.h"

using namespace engine;

namespace {

class UiParticlesTest : public DrawingTest {
protected:
    Object& canvas = Spawn<Canvas>().Self();
    UiParticles& effect = canvas.AddChild("Coins").Add<UiParticles>();
};

TEST_F(UiParticlesTest, AStreamEndsUnlessItLoops) {
    effect.emitSeconds = 1;
    effect.Play();
    RunSeconds(0.48f);
    EXPECT_EQ(effect.Living().size(), 10u);
    RunSeconds(2);
    EXPECT_FALSE(effect.IsPlaying());

    effect.loops = true;
    effect.Play();
    RunSeconds(5);
    // Ten after 0.48 seconds fits a rate of 20 a second, and a steady 20 then fits a life of about
    // one second.
    EXPECT_EQ(effect.Living().size(), 20u);
    effect.Clear();
    EXPECT_TRUE(effect.Living().empty());
}

TEST_F(UiParticlesTest, ScatteredParticlesAreDrawnArrivingAtTheirTarget) {
    const Color red = Color::Hex(0xFF0000);
    effect.sprite = Sprite::White();
    effect.colors = {red};
    effect.drag = 3;
    effect.target = canvas.AddChild("Counter", {400, 800, 0});
    effect.Play();
    RunSeconds(0.3f);
    EXPECT_GT(glm::distance(effect.Living()[0].position, effect.Living()[1].position), 10);

    RunFrames(41);
    for (const auto& particle : effect.Living()) EXPECT_THAT(particle.position, IsNear(Vec2(400, 800), 60));
    // The target (400, 800) is pixel (470, 80) of a picture of 540 by 960; the pixel read lies a
    // little nearer the middle.
    EXPECT_THAT(shots.Take().At(465, 90), LooksLike(red, 4));
}

}  // namespace
