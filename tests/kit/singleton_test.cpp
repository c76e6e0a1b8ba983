/*
 * Checks which component becomes the instance when two are spawned, and what the duplicate loses:
 * just its component for a Singleton, its whole object for a PersistentManager.
 */
#include "kit/singleton.h"

#include "kit/persistent_manager.h"
#include "support/engine_test.h"

namespace {

struct Referee : Singleton<Referee> {};

struct Bank : PersistentManager<Bank> {
    void Load() override { ++loads; }
    int loads = 0;
};

using SingletonTest = EngineTest;

TEST_F(SingletonTest, TheFirstIsTheInstanceAndADuplicateLosesOnlyItsComponent) {
    const Handle<Referee> first = Spawn<Referee>();
    const Handle<Referee> second = Spawn<Referee>();
    // Taken before the frame runs, because second is empty afterwards and no longer leads to its
    // object.
    const Handle<Object> secondObject = second->Self();
    RunFrames();
    EXPECT_EQ(Referee::Instance(), first);
    EXPECT_FALSE(second);
    EXPECT_TRUE(secondObject);

    first->Self().Destroy();
    RunFrames();
    EXPECT_FALSE(Referee::Instance());
    const Handle<Referee> successor = Spawn<Referee>();
    EXPECT_EQ(Referee::Instance(), successor);
}

TEST_F(SingletonTest, APersistentManagerOutlivesItsSceneAndADuplicateLosesItsWholeObject) {
    Scenes::Define("Menu", [] { Object::Create("Bank").Add<Bank>(); });
    Scenes::LoadNow("Menu");
    const Handle<Object> duplicate = Spawn<Bank>().Self();
    RunFrames();
    EXPECT_FALSE(duplicate);

    Scenes::Unload("Menu");
    RunFrames(2);
    ASSERT_TRUE(Bank::Instance());
    // The counter belongs to this one component, so 1 means that the survivor loaded once and did
    // not load again when its scene went away.
    EXPECT_EQ(Bank::Instance()->loads, 1);
}

}  // namespace
