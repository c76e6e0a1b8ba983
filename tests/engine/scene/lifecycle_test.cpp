/*
 * Checks which callbacks a component gets, in what order, and when its object dies. Probes append
 * their name and callback to one shared string, and each test compares that string with the exact
 * sequence it expects after building objects and running frames. The string outlives a test, so
 * the fixture clears it first. The remaining tests cover the end of a run, a recipe that throws,
 * and the arithmetic of reparenting.
 */
#include "engine/core/run_static.h"
#include "engine/core/time.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"
#include "support/engine_test.h"

namespace engine {
namespace {

std::string calls;

// Empties the log as it reads it, so the next expectation sees only later calls.
std::string TakeCalls() { return std::exchange(calls, {}); }

class Probe : public Component {
public:
    explicit Probe(std::string name) : name_(std::move(name)) {}

    // Runs inside OnDestroy, after the note is taken, so a test can act in the middle of
    // destruction.
    std::function<void()> whenDestroyed = [] {};

protected:
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnFirstFrame() override { Note("first"); }
    void OnPhysicsStep() override { Note("step"); }
    void OnFrame() override { Note("frame"); }
    void OnLateFrame() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnAppPause(bool paused) override { Note(paused ? "pause" : "resume"); }
    void OnAppQuit() override { Note("quit"); }
    void OnDestroy() override {
        Note("destroy");
        whenDestroyed();
    }

private:
    void Note(const std::string& call) { calls += name_ + "." + call + " "; }

    std::string name_;
};

struct EarlyProbe : Probe {
    using Probe::Probe;
    // Below the order of a plain Probe, so "e" goes first in each phase although "a" is spawned
    // before it.
    static constexpr int kCallOrder = -1;
};

class LifecycleTest : public EngineTest {
protected:
    LifecycleTest() { calls.clear(); }
};

TEST_F(LifecycleTest, CallsComePhaseByPhaseWithEarlyTypesFirst) {
    {
        // Holds back all callbacks until the scope closes. Creation then runs for the whole batch
        // before the first enable, and "off" is created but not enabled.
        const BuildScope scope;
        Spawn<Probe>("a");
        Spawn<EarlyProbe>("e");
        Spawn<Probe>("off").Self().SetActive(false);
        EXPECT_EQ(calls, "");
    }
    EXPECT_EQ(TakeCalls(), "e.create a.create off.create e.enable a.enable ");
    // A frame of 0.041 s spans two physics steps, and both components finish one step before the
    // next begins.
    RunFrames(1, 0.041f);
    EXPECT_EQ(TakeCalls(), "e.first a.first e.step a.step e.step a.step e.frame a.frame e.late a.late ");
}

TEST_F(LifecycleTest, OnlyLiveComponentsGetFrameCalls) {
    Object& parent = Object::Create("Parent");
    Probe& probe = parent.AddChild("Child").Add<Probe>("a");
    probe.SetEnabled(false);
    RunFrames();
    parent.SetActive(false);
    // Enabling under an inactive parent calls nothing, because a component is live only if its
    // objects are active too.
    probe.SetEnabled(true);
    RunFrames();
    EXPECT_EQ(TakeCalls(), "a.create a.enable a.disable ");

    // At scale 0 there are no physics steps, but frame and late calls still come. Leaving the
    // inactive parent is what makes the probe live.
    Time::SetScale(0.0f);
    probe.Self().SetParent(nullptr);
    RunFrames();
    EXPECT_EQ(TakeCalls(), "a.enable a.first a.frame a.late ");
}

TEST_F(LifecycleTest, DestructionWaitsForTheEndOfTheFrameAndMayCascade) {
    const Handle<Object> parent = Object::Create("Parent");
    const Handle<Probe> child = parent->AddChild("Child").Add<Probe>("child");
    const Handle<Probe> other = Spawn<Probe>("other");
    child->whenDestroyed = [&] { other->Destroy(); };
    // The child's handle must still hold while the destruction it set off is carried out in the
    // same frame.
    other->whenDestroyed = [&] { EXPECT_TRUE(child); };
    parent->Destroy();
    parent->Destroy();
    child->Self().Destroy();
    EXPECT_TRUE(parent);

    RunFrames();
    EXPECT_THAT(calls, testing::EndsWith("other.late child.disable child.destroy other.disable other.destroy "));
    EXPECT_FALSE(parent || child || other);
    // Destroying the component "other" leaves its object standing, and that is the one counted.
    EXPECT_EQ(World::Current().ObjectCount(), 1);
}

TEST_F(LifecycleTest, ARunEndsWithItsQuitCallsAndLeavesNothingBehind) {
    static RunStatic<int> counter([] { return 5; });
    const Handle<Probe> probe = Spawn<Probe>("a");
    probe->Self().KeepAcrossLoads();
    ++*counter;
    Time::SetScale(0.5f);
    calls.clear();

    // The repeated true is no change, so one pause and one resume are noted.
    for (const bool paused : {true, true, false}) run->SetPaused(paused);
    Restart();
    EXPECT_EQ(calls, "a.pause a.resume a.quit a.disable a.destroy ");
    EXPECT_FALSE(probe);
    // The static itself outlives the restart, but its value is made anew: 5, not 6.
    EXPECT_EQ(*counter, 5);
    EXPECT_EQ(Time::Scale(), 1.0f);
}

TEST_F(LifecycleTest, WhatAFailedRecipeBuiltIsNeverCalled) {
    const Template<Probe> broken("Broken", [](Object& root) -> Probe& {
        root.Add<Probe>("a");
        throw std::runtime_error("bad data");
    });
    EXPECT_THROW(broken.Instantiate(), std::runtime_error);
    RunFrames();
    Restart();
    EXPECT_EQ(calls, "");
}

TEST_F(LifecycleTest, ReparentingKeepsTheWorldPlaceOrTheLocalOne) {
    Object& parent = Object::Create("Parent");
    Object& child = parent.AddChild("Child", {0, 0, 1});
    EXPECT_THAT(child.Position(), IsNear(Vec3(0, 0, 1), 1e-5f));
    parent.SetPosition({10, 0, 0});
    parent.SetRotation(Euler({0, 90, 0}));
    parent.SetLocalScale(2.0f);
    // The local offset (0, 0, 1) doubles to 2 and turns onto x, giving 10 + 2 = 12.
    EXPECT_THAT(child.Position(), IsNear(Vec3(12, 0, 0), 1e-5f));

    child.SetParent(nullptr);
    EXPECT_THAT(child.LocalPosition(), IsNear(Vec3(12, 0, 0), 1e-5f));
    EXPECT_THAT(child.Forward(), IsNear(kRight, 1e-5f));
    EXPECT_EQ(child.LocalScale(), Vec3(2.0f));

    child.SetParent(parent, Keep::LocalPlace);
    // The local (12, 0, 0) is now scaled to 24 and turned from x to -z, then moved by 10 along x.
    EXPECT_THAT(child.Position(), IsNear(Vec3(10, 0, -24), 1e-4f));
}

}  // namespace
}  // namespace engine
