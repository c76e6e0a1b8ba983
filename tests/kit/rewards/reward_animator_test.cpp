/*
 * Sends reward icons from the canvas to a counter and checks when they arrive, which callbacks run
 * and whether the objects are used again. The fixture supplies builders for one icon and one text,
 * from which the animator makes what it needs. Each arrival notes the time, and each finished
 * flight raises a count.
 */
#include "engine/scene/world.h"
#include "kit/rewards/old_generic_reward_animator.h"
#include "support/finger_test.h"

namespace {

class RewardAnimatorTest : public FingerTest {
protected:
    RewardAnimatorTest() {
        animator.references.DefaultLayer = animator.Self();
        animator.references.BaseItem = {"Icon", [](Object& root) -> ImageAnimationItem& {
                                            auto& item = root.Add<ImageAnimationItem>();
                                            item.Img = root.Add<Image>();
                                            item.Tr = item.Img->Area();
                                            return item;
                                        }};
        animator.references.BaseText = {"Text", [](Object& root) -> TextAnimatedItem& {
                                            auto& item = root.Add<TextAnimatedItem>();
                                            item.Text = root.Add<TextLabel>();
                                            return item;
                                        }};
    }

    void Fly(int amount, bool withText = false) {
        animator.AnimateCurrency({.qty = amount,
                                  .steps = amount,
                                  .origin = canvas,
                                  .destination = counter,
                                  .useText = withText,
                                  .tickCallback = [this] { ticks.push_back(Time::Now()); },
                                  .finalCallback = [this] { ++finals; }});
    }

    OldGenericRewardAnimator& animator = canvas.AddChild("Rewards").Add<OldGenericRewardAnimator>();
    Object& counter = canvas.AddChild("Counter", {300, 800, 0});
    std::vector<double> ticks;
    int finals = 0;
};

TEST_F(RewardAnimatorTest, IconsArriveAtTheCounterOnTheirSchedule) {
    // Nothing to fly still has to finish: the final callback runs at once, without a tick.
    Fly(0);
    EXPECT_EQ(finals, 1);
    Fly(3);
    // Frames of a millisecond keep the arrival times within the tolerance, and 1.2 seconds reach
    // past the last arrival at 1.155. The gap shrinks from 0.08 to 0.075.
    RunFrames(1200, 0.001f);
    using testing::DoubleNear;
    EXPECT_THAT(ticks, testing::ElementsAre(DoubleNear(1.0, 0.002), DoubleNear(1.08, 0.002), DoubleNear(1.155, 0.002)));
    EXPECT_EQ(finals, 2);
    EXPECT_THAT(animator.Self().Children().back()->Position(), IsNear(counter.Position(), 0.01f));
}

TEST_F(RewardAnimatorTest, DisablingRecyclesEverythingWithoutCallbacks) {
    Fly(5, true);
    // Before the first arrival, which takes about a second, so all five icons are in the air when
    // the animator is disabled.
    RunSeconds(0.6f);
    EXPECT_EQ(canvas.GetInChildren<TextLabel>()->Text(), "+ 5");
    const int objects = World::Current().ObjectCount();
    animator.SetEnabled(false);
    animator.SetEnabled(true);
    RunSeconds(3.0f);
    EXPECT_TRUE(ticks.empty());
    EXPECT_EQ(finals, 0);

    Fly(2, true);
    Fly(3);
    RunSeconds(3.0f);
    EXPECT_EQ(ticks.size(), 5u);
    // Two and three icons need no more than the five already made, and one text serves again, so
    // the object count stays the same.
    EXPECT_EQ(World::Current().ObjectCount(), objects);
}

}  // namespace
