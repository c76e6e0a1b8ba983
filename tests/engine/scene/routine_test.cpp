/*
 * Checks how coroutines started on a component wait, and what stops them. The routines are members
 * of the fixture and report through its counter and its list of frame numbers. Their owner is
 * spawned anew for each test, and its state decides whether they go on.
 */
#include "engine/core/time.h"
#include "support/engine_test.h"

namespace engine {
namespace {

class RoutineTest : public EngineTest {
protected:
    // Its first pass runs inside StartRoutine, so after two frames the count is 3.
    Routine Count() {
        while (true) {
            ++count;
            co_await NextFrame();
        }
    }

    Routine NoteAfter(Wait wait) {
        co_await wait;
        frames.push_back(Time::Frame());
    }

    Routine WaitEveryWay() {
        co_await NoteAfter(Seconds(0.0f));
        co_await NoteAfter(Seconds(0.5f));
        co_await NoteAfter(RealSeconds(0.5f));
        co_await NoteAfter(Until([] { return true; }));
        co_await NoteAfter(Until([] { return Time::Frame() == 100; }));
    }

    Routine DestroyOwner() {
        co_await NextFrame();
        owner->Self().Destroy();
        // Destruction waits for the end of the frame, so Count still starts and adds 1. Its next
        // pass never comes.
        co_await Count();
    }

    Handle<Component> owner = Spawn<Component>();
    int count = 0;
    std::vector<int64_t> frames;
};

TEST_F(RoutineTest, WaitsOnEachClockAndForOtherRoutines) {
    Time::SetScale(0.5f);
    const RoutineHandle routine = owner->StartRoutine(WaitEveryWay());
    RunFrames(120);
    // A wait of zero seconds takes one frame. At half speed 0.5 s takes 60 frames (61), real time
    // takes 30 (91), and a condition already true takes none.
    EXPECT_THAT(frames, testing::ElementsAre(1, 61, 91, 91, 100));
    EXPECT_FALSE(routine.IsRunning());
}

TEST_F(RoutineTest, SurvivesDisablingButNotDeactivation) {
    const RoutineHandle routine = owner->StartRoutine(Count());
    owner->SetEnabled(false);
    RunFrames(2);
    EXPECT_EQ(count, 3);

    owner->Self().SetActive(false);
    // A routine started on an inactive object does not run, and reactivating revives neither this
    // one nor the first.
    owner->StartRoutine(Count());
    owner->Self().SetActive(true);
    RunFrames(2);
    EXPECT_EQ(count, 3);
    EXPECT_FALSE(routine.IsRunning());
}

TEST_F(RoutineTest, MayDestroyItsOwnOwner) {
    owner->StartRoutine(DestroyOwner());
    RunFrames(5);
    EXPECT_FALSE(owner);
    EXPECT_EQ(count, 1);
}

}  // namespace
}  // namespace engine
