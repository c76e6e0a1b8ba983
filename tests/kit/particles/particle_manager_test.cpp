/*
 * Checks that pooled effects are lent out, grow in number when needed and come back, and that the
 * authored effects all emit. Effects are taken from the manager by pool name, and their state is
 * read as frames pass.
 */
#include "content/effects/effect_pools.h"
#include "engine/core/assets.h"
#include "support/engine_test.h"

namespace Volley {
namespace {

class ParticleManagerTest : public EngineTest {
protected:
    ParticleManager& manager = AddParticleManager(Object::Create("Particles"));
};

TEST_F(ParticleManagerTest, APoolGrowsWhenAllAreInUseAndGetsEveryEffectBack) {
    const ParticlePool& pool = manager.pools.front();
    std::vector<Handle<ParticleEmitter>> taken;
    // Takes one more than the pool holds, so the last one must be newly made.
    for (int i = 0; i <= pool.initialCount; ++i) taken.push_back(manager.GetParticle(pool.name, {1, 2, 3}));
    // One from the stock is not playing yet when handed out, while the added one plays at once.
    EXPECT_FALSE(taken.front()->IsPlaying());
    EXPECT_TRUE(taken.back()->IsPlaying());

    RunFrames(2);
    EXPECT_GT(taken.front()->ParticleCount(), 0u);
    EXPECT_EQ(taken.front()->Self().Position(), Vec3(1, 2, 3));
    RunSeconds(2.0f);
    EXPECT_EQ(std::ssize(pool.particles), pool.initialCount + 1);
    EXPECT_FALSE(taken.back()->Self().IsActive());
}

TEST_F(ParticleManagerTest, AnUnknownNameIsAnError) {
    const Log::Capture log;
    EXPECT_FALSE(manager.GetParticle("Confetti", {}));
    EXPECT_THAT(log.errors, testing::ElementsAre("Particle pool with name Confetti does not exist"));
}

TEST_F(ParticleManagerTest, EveryAuthoredEffectEmitsAndPlaysOutOnceStopped) {
    for (const std::string& file : Assets::List("effects")) {
        ParticleEmitter& emitter = Spawn<ParticleEmitter>(file.substr(0, file.find('.')));
        emitter.Play();
        RunFrames(3);
        // Stopping ends the emission but keeps the particles already out, hence the count after it
        // and the time to fade.
        emitter.Stop();
        EXPECT_GT(emitter.ParticleCount(), 0u) << file;
        RunSeconds(3.0f);
        EXPECT_FALSE(emitter.IsPlaying()) << file;
    }
}

}  // namespace
}  // namespace Volley
