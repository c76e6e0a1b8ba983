/*
 * Checks which object under the finger gets presses and drags, and in what order the calls come. A
 * list listens for drags and a button inside it for presses; both write to one log, so a press
 * that turns into a drag shows as a single sequence. The last test asks for hits directly, without
 * a finger.
 */
#include "engine/ui/ui_pointer.h"

#include "engine/ui/fade_group.h"
#include "engine/ui/mask.h"
#include "engine/ui/pointer_listeners.h"
#include "support/canvas_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using Calls = std::vector<std::string>;

struct Presses : Component, PressListener {
    explicit Presses(Calls& log) : calls(log) {}
    void OnPointerDown(const PointerEvent&) override { calls.push_back("down"); }
    void OnPointerUp(const PointerEvent&) override { calls.push_back("up"); }
    void OnPointerCancel() override { calls.push_back("cancel"); }
    Calls& calls;
};

struct Drags : Component, DragListener {
    explicit Drags(Calls& log) : calls(log) {}
    void OnDragBegin(const PointerEvent&) override { calls.push_back("begin"); }
    void OnDrag(const PointerEvent&) override { calls.push_back("drag"); }
    void OnDragEnd(const PointerEvent&) override { calls.push_back("end"); }
    Calls& calls;
};

class UiPointerTest : public CanvasTest {
protected:
    UiPointerTest() {
        list.Add<Drags>(calls);
        button.Add<Presses>(calls);
    }

    Calls calls;
    Object& list = AddImage(canvas, {800, 800}).Self();
    Object& button = AddRect(list, {200, 200}).Self();
    // The button is a bare rect, so this image is what the pointer hits, and the press then climbs
    // to the button.
    Object& face = AddImage(button, {200, 200}).Self();
};

TEST_F(UiPointerTest, PressReachesTheNearestListenerAndEndsThereWhereverItIsReleased) {
    // With drags enabled, the long slide would take the press away and the button would get a
    // cancel instead of the up.
    list.Get<Drags>()->SetEnabled(false);
    EXPECT_EQ(UiPointer::PressTargetAt(kMiddle).Get(), &button);
    Press({0, 0});
    Slide({-500, -900}, 1);
    Release();
    EXPECT_THAT(calls, ElementsAre("down", "up"));
}

TEST_F(UiPointerTest, DragOfAnAncestorTakesThePressOnlyPastTheThreshold) {
    Press({0, 0});
    Slide({0, 10}, 1);
    EXPECT_THAT(calls, ElementsAre("down"));
    // The slide is now 80 in all and passes the threshold that 10 did not. The button loses its
    // press before the list begins to drag.
    Slide({0, 70}, 1);
    Release();
    EXPECT_THAT(calls, ElementsAre("down", "cancel", "begin", "drag", "end"));
}

TEST_F(UiPointerTest, LosingThePointerIsNeverAClick) {
    Press({0, 0});
    InputFeed::Cancel();
    RunFrames();
    Press({0, 0});
    UiPointer::SetEnabled(false);
    Release();
    // This press starts while the pointer is disabled, so it stays unheard even though the pointer
    // is enabled again before the release.
    Press({0, 0});
    UiPointer::SetEnabled(true);
    Release();
    EXPECT_THAT(calls, ElementsAre("down", "cancel", "down", "cancel"));
}

TEST_F(UiPointerTest, TargetMayBeDestroyedMidPress) {
    Press({0, 0});
    // The button goes with its list, so neither an up nor a cancel follows.
    list.Destroy();
    RunFrames();
    Slide({-500, -900}, 1);
    Release();
    EXPECT_THAT(calls, ElementsAre("down"));
}

TEST_F(UiPointerTest, HitsFollowDrawOrderGroupsAndMasks) {
    Object& cover = AddImage(canvas, {400, 400}).Self();
    EXPECT_EQ(UiPointer::HitAt(kMiddle).Get(), &cover);
    button.Add<Canvas>(1);
    EXPECT_EQ(UiPointer::HitAt(kMiddle).Get(), &face);
    FadeGroup::Of(list).catchesPointer = false;
    EXPECT_EQ(UiPointer::HitAt(kMiddle).Get(), &cover);
    cover.SetLocalScale(0.0f);
    EXPECT_FALSE(UiPointer::HitAt(kMiddle));

    FadeGroup::Of(list).catchesPointer = true;
    button.Add<Mask>().radius = Shape::kRound;
    // Hits are asked for in pixels: 45 are 90 units, inside the radius of 100. Diagonally they
    // make 127, outside the round but within the square, so the list behind is hit.
    EXPECT_EQ(UiPointer::HitAt(kMiddle + Vec2(45, 0)).Get(), &face);
    EXPECT_EQ(UiPointer::HitAt(kMiddle + Vec2(45, 45)).Get(), &list);
}

}  // namespace
}  // namespace engine
