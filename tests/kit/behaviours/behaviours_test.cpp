/*
 * Checks ready-made behaviours: followers, a trigger, an object pool, a random child, a bump, a
 * locked scroll view and a debug marker. Each test spawns the objects it needs, lets time pass
 * where the behaviour takes time, and compares the settled result or what callbacks and the log
 * have recorded.
 */
#include "engine/physics/body.h"
#include "kit/behaviours/author_aids.h"
#include "kit/behaviours/custom_scroll_rect.h"
#include "kit/behaviours/enable_random_child.h"
#include "kit/behaviours/followers.h"
#include "kit/behaviours/pool_manager.h"
#include "kit/behaviours/rotate_over_time.h"
#include "kit/behaviours/scale_to_screen_size.h"
#include "kit/behaviours/transform_utils.h"
#include "kit/behaviours/trigger.h"
#include "support/drawing_test.h"
#include "support/finger_test.h"

namespace {

using BehavioursTest = FingerTest;

TEST_F(BehavioursTest, FollowersKeepTheirOffsetsUntilStopped) {
    Object& leader = Spawn<RotateOverTime>().Self();
    leader.Get<RotateOverTime>()->axis = kUp;
    leader.Add<Camera>();
    auto& follower = Spawn<FollowTarget>();
    follower.Self().SetPosition({1, 2, 0});
    follower.Target = leader;
    follower.yAxis = false;
    auto& turner = follower.Self().Add<FollowTargetRotation>();
    turner.target = leader;
    std::tie(turner.hasOffset, turner.globalOffsetAxis, turner.globalOffsetAngle) = std::tuple(true, kUp, 40.0f);
    const Object& billboard = Spawn<FollowCameraRotation>().Self();
    // The leader is still at the origin here, so the offset to keep is (1, 2, 0). With the leader
    // at (5, 5, 5) and y not followed, that gives (6, 2, 5).
    RunFrames();
    leader.SetPosition({5, 5, 5});
    RunFrames(59);
    follower.StopUpdating();
    // Facing right is a quarter turn: 40 degrees of offset and 50 that the leader has turned by
    // itself.
    EXPECT_THAT(follower.Self().Forward(), IsNear(kRight, 1e-3f));
    EXPECT_THAT(billboard.Forward(), IsNear(leader.Forward(), 1e-5f));
    // Moving the leader after the stop shows that the follower really stays behind.
    leader.SetPosition({});
    RunFrames();
    EXPECT_THAT(follower.Self().Position(), IsNear(Vec3(6, 2, 5), 1e-3f));
}

TEST_F(BehavioursTest, ATriggerEntersOnceAndOnlyForItsLayers) {
    auto& trigger = Spawn<Trigger>();
    trigger.Self().Add<BoxCollider>().isTrigger = true;
    trigger.masksToCheck = LayerMask::Of(3);
    trigger.triggerOnce = true;
    std::string heard;
    trigger.OnEnter.Subscribe(&trigger, [&](Collider& other) { heard += std::to_string(other.Self().layer); });
    trigger.onExit.Subscribe(&trigger, [&] { heard += 'x'; });
    for (const int layer : {2, 3, 3}) {
        Object& falling = Spawn<Body>().Self();
        falling.layer = layer;
        falling.Add<SphereCollider>();
        RunSeconds(1.0f);
    }
    // Layer 2 is ignored both ways. Of the two bodies on layer 3 only the first is heard entering,
    // but both are heard leaving, so triggerOnce limits entering alone.
    EXPECT_EQ(heard, "3xx");
}

TEST_F(BehavioursTest, APoolHandsOutItsObjectsInARing) {
    {
        const BuildScope wiring;
        Spawn<PoolManager>().pools = {{"coin", {"Coin", [](Object& root) -> Object& { return root; }}, nullptr, 2}};
    }
    PoolManager& manager = *PoolManager::Instance();
    const auto first = manager.SpawnFromPool("coin", {}, {});
    EXPECT_FALSE(manager.SpawnFromPool("coin", {}, {}) == first);
    // The pool holds two coins, so the third request gets the first one again, though nobody gave
    // it back, and moves it under the canvas.
    EXPECT_TRUE(manager.SpawnFromPool("coin", canvas, kUp, {}) == first);
    EXPECT_TRUE(first->IsActive() && first->IsUnder(canvas));
    EXPECT_THAT(first->Position(), IsNear(kUp, 1e-3f));

    const Log::Capture log;
    // An unknown tag gives an empty handle and one warning.
    EXPECT_FALSE(manager.SpawnFromPool("gem", {}, {}));
    EXPECT_THAT(log.warnings, testing::ElementsAre("Pool with tag : gem doesn't exist."));
}

TEST_F(BehavioursTest, OneRandomChildStaysOnAndBumpsDoNotAddUp) {
    Object& parent = Object::Create("Props");
    for (int i = 0; i < 5; ++i) parent.AddChild("Prop");
    parent.Add<EnableRandomChild>();
    EXPECT_EQ(std::ranges::count_if(parent.Children(), &Object::IsActive), 1);

    for (int i = 0; i < 3; ++i) {
        // Each bump begins three frames after the last, and the scale must still return to exactly
        // 1, not to a value caught in mid bump.
        TransformUtils::BumpTransform(parent, 0.5f, 0.5f);
        RunFrames(3);
    }
    RunSeconds(1.0f);
    EXPECT_EQ(parent.LocalScale(), Vec3(1.0f));
}

TEST_F(BehavioursTest, ALockedScrollViewIgnoresDragsAndItsPageFitsTheSafeArea) {
    UiRect::Of(canvas.AddChild("SafeArea")).SetSize({700, 1500});
    auto& view = AddSurface({700, 500}).Add<Tindrel::CustomScrollRect>();
    view.content = UiRect::Of(view.Self().AddChild("Page"));
    view.content->Self().Add<Tindrel::ScaleToScreenSize>();
    RunFrames();
    EXPECT_EQ(view.content->Size(), Vec2(700, 1500));
    // The page is 1000 taller than the view and now stands halfway, with room both ways, so a
    // progress that does not change means the drag was ignored and not that an end was reached.
    view.SetProgress(0.5f);
    Press({});
    Slide({0, 200}, 10);
    Release();
    EXPECT_FLOAT_EQ(view.Progress(), 0.5f);
}

TEST_F(BehavioursTest, AMarkerShowsOnlyAmongTheMakersLines) {
    Screenshots shots;
    Spawn<Camera>().Self().SetPosition({0, 0, -3});
    Spawn<Gizmos_ShowInSceneView>().display = true;
    RunFrames();
    const Bitmap plain = shots.Take();
    // The marker's display is on in both pictures, so showing the debug lines is the only thing
    // that sets them apart.
    DebugLines::SetShown(true);
    RunFrames();
    EXPECT_FALSE(shots.Take() == plain);
}

}  // namespace
