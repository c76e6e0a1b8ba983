/*
 * Checks loading, unloading and repeatability of scenes that are registered by name with a build
 * function. The playground scene holds a ball whose activities all raise one global counter, so a
 * counter that stays at zero shows that nothing of the scene is still running. Loads and unloads
 * return a job that is finished by running frames, while LoadNow needs none.
 */
#include "engine/scene/scenes.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/contact.h"
#include "engine/scene/world.h"
#include "engine/tween/tween.h"
#include "support/engine_test.h"

namespace engine {
namespace {

Event<> OnNews;
int signsOfLife = 0;

// A ball that keeps an event, a routine, a tween and a contact going, and hops at random.
class Busy : public Component, public ContactListener {
    void OnFirstFrame() override {
        OnNews.Subscribe(this, [] { ++signsOfLife; });
        // Loops forever, so it stops only when something ends it from outside.
        Tween::Scale(Self(), 1.1f, 1.0f).Loops(Tween::kForever, LoopType::Yoyo).OnUpdate([] { ++signsOfLife; });
        StartRoutine(Hop());
    }

    void OnContactStay(const Contact&) override { ++signsOfLife; }

    Routine Hop() {
        while (true) {
            // Draws from the game's random numbers, as does the velocity below, so the ball's path
            // depends on the seed.
            co_await Seconds(Random::Game().Range(0.5f, 1.0f));
            Self().Get<Body>()->SetVelocity(Random::Game().InsideUnitSphere());
            ++signsOfLife;
        }
    }
};

void BuildPlayground() {
    Object::Create("Ground").Add<BoxCollider>().size = {100, 1, 100};
    Object& ball = Object::Create("Ball");
    ball.SetPosition({0, 1, 0});
    ball.Add<SphereCollider>();
    ball.Add<Body>();
    ball.Add<Busy>();
}

class ScenesTest : public EngineTest {
protected:
    ScenesTest() { Scenes::Define("Playground", BuildPlayground); }
};

TEST_F(ScenesTest, LoadsAddUpAndNewObjectsGoToTheActiveScene) {
    Scenes::Define("Empty", [] {});
    const auto first = Scenes::Load("Empty");
    const auto second = Scenes::Load("Playground");
    RunFrames();
    // After one frame the load is under way but not finished. The second frame completes both
    // jobs.
    EXPECT_THAT(second->progress, testing::AllOf(testing::Gt(0.0f), testing::Lt(0.9f)));
    EXPECT_FALSE(Scenes::IsLoaded("Playground"));
    RunFrames();
    EXPECT_TRUE(first->done && second->done);
    EXPECT_EQ(Scenes::FindFirst<Busy>()->Self().OwningScene().Name(), "Playground");

    // "Empty" was loaded first and stays the active scene until SetActive names another, even
    // though "Playground" has been added.
    EXPECT_EQ(Object::Create("Early").OwningScene().Name(), "Empty");
    Scenes::SetActive(*Scenes::Find("Playground"));
    EXPECT_EQ(Object::Create("Late").OwningScene().Name(), "Playground");
}

TEST_F(ScenesTest, AnUnknownSceneIsAnErrorAndNeverDone) {
    const Log::Capture log;
    const auto job = Scenes::Load("Nowhere");
    RunFrames(5);
    EXPECT_FALSE(job->done);
    EXPECT_THAT(log.errors, testing::ElementsAre(testing::HasSubstr("Nowhere")));
}

TEST_F(ScenesTest, UnloadingEndsEverythingPendingButWhatIsKept) {
    Scenes::LoadNow("Playground");
    const Handle<Object> kept = Object::Create("Holder").AddChild("Kept");
    // Takes the object out of its parent's fate: Holder goes with the scene, and Kept is the one
    // object counted at the end.
    kept->KeepAcrossLoads();
    RunSeconds(0.4f);
    // Proves that the ball was busy before the unload, without which a later zero would mean
    // nothing. At 0.4 s no hop has come yet, since the shortest wait is 0.5 s.
    ASSERT_GT(signsOfLife, 0);

    const auto job = Scenes::Unload("Playground");
    RunFrames();
    EXPECT_TRUE(job->done);
    // Reset after the unload has finished, so that only what survived it can count.
    signsOfLife = 0;
    OnNews.Raise();
    // Longer than the longest hop wait of 1 s, so a routine left over would show itself.
    RunSeconds(2.0f);
    EXPECT_EQ(signsOfLife, 0);
    EXPECT_TRUE(kept);
    EXPECT_EQ(World::Current().ObjectCount(), 1);
}

TEST_F(ScenesTest, OneSeedGivesOneRunWhateverDecorationDraws) {
    const auto ballAfterRun = [this](uint64_t seed, int decorDraws) {
        // Each call is a fresh run with its own seed, in which the scene is defined and loaded
        // again.
        Restart({.seed = seed});
        Scenes::Define("Playground", BuildPlayground);
        Scenes::LoadNow("Playground");
        for (int i = 0; i < decorDraws; ++i) Random::Decor().Value();
        RunSeconds(5.0f);
        return Scenes::FindFirst<Busy>()->Self().Position();
    };
    // Compared exactly, without tolerance: nine extra decoration draws must not shift the game's
    // own sequence by even one number.
    EXPECT_EQ(ballAfterRun(1, 0), ballAfterRun(1, 9));
    EXPECT_NE(ballAfterRun(1, 0), ballAfterRun(2, 0));
}

}  // namespace
}  // namespace engine
