/*
 * Drives a vertical scroll view and a horizontal snapping one with a simulated finger, the wheel
 * and direct calls, then checks where their content rests. Each fixture hangs a content rect under
 * a surface and hands it to the view, so a test only feeds input and lets time pass. The snapping
 * fixture also records which panels the view announces, and the order of that list is checked
 * along with the resting panel.
 */
#include "engine/ui/scroll_view.h"

#include "engine/core/time.h"
#include "engine/ui/snap_scroll_view.h"
#include "support/finger_test.h"

using namespace engine;
using testing::ElementsAre;

namespace {

class ScrollViewTest : public FingerTest {
protected:
    // The content is 5000 tall in a surface of 1000, so the offset runs from 0 to 4000.
    static constexpr float kEnd = 4000.0f;

    ScrollViewTest() {
        view.content = UiRect::Of(view.Self().AddChild("Content"));
        view.content->Place(Anchor::kTop, {}, {800, 1000 + kEnd});
    }

    void Fling(float distance) {
        Press({0, 0});
        Slide({0, distance}, 6);
        Release();
    }

    ScrollView& view = AddSurface({800, 1000}).Add<ScrollView>();
};

TEST_F(ScrollViewTest, FollowsTheFingerAlongItsAxisAndStaysWhereTheFingerRested) {
    Press({0, -200});
    Slide({150, 400}, 10);
    // Resting before the release lets the speed die away, so no coasting is added to the 400 of
    // the stroke.
    RunSeconds(0.4f);
    Release();
    RunSeconds(1);
    EXPECT_THAT(view.content->AnchoredPosition(), IsNear(Vec2(0, 400), 1.0f));
}

TEST_F(ScrollViewTest, CoastsAfterAFlingEvenWithTimeStoppedUntilItIsTouched) {
    Time::SetScale(0);
    Fling(300);
    RunSeconds(0.2f);
    Tap({0, 0});
    const float caughtAt = view.Offset();
    RunSeconds(1);
    EXPECT_GT(caughtAt, 600);
    EXPECT_EQ(view.Offset(), caughtAt);
}

TEST_F(ScrollViewTest, GivesAtBothEndsAndSpringsBack) {
    Press({0, 400});
    Slide({0, -800}, 8);
    EXPECT_THAT(view.Offset(), testing::AllOf(testing::Lt(-50), testing::Gt(-300)));
    Release();
    RunSeconds(1);
    EXPECT_NEAR(view.Offset(), 0, 0.01f);

    view.SetProgress(0.9f);
    Fling(400);
    RunSeconds(2);
    EXPECT_NEAR(view.Offset(), kEnd, 0.01f);
}

TEST_F(ScrollViewTest, CodeAndTheWheelMoveItWithinTheEnds) {
    // The card lies 2000 below the content's top and the middle of the view 500 below its own top,
    // hence 1500.
    view.CenterOn(view.content->Self().AddChild("Card", {0, -2000, 0}));
    EXPECT_NEAR(view.Offset(), 1500, 0.01f);

    Tap({0, 0});
    InputFeed::Wheel(1);
    RunSeconds(2);
    EXPECT_NEAR(view.Offset(), 1280, 10);

    view.content->SetAnchoredPosition({0, 9999});
    RunFrames();
    EXPECT_NEAR(view.Offset(), kEnd, 0.01f);
}

class SnapScrollViewTest : public FingerTest {
protected:
    SnapScrollViewTest() {
        view.content = UiRect::Of(view.Self().AddChild("Content"));
        for (int i = 0; i < 4; ++i)
            UiRect::Of(view.content->Self().AddChild("Panel")).SetAnchoredPosition({i * 900, 0});
        view.OnPanelCentered.Subscribe(&view, [this](int index) { centred.push_back(index); });
        // These frames bring the first announcement, the leading 0 in both expected lists.
        RunFrames();
    }

    // The panel that the view comes to rest on.
    int Swipe(float distance, int frames) {
        Press({-distance / 2, 0});
        Slide({distance, 0}, frames);
        Release();
        RunSeconds(1);
        EXPECT_NEAR(canvas.ToLocal(view.Panel(view.CenteredPanel())->Position()).x, 0, 0.01f);
        return view.CenteredPanel();
    }

    SnapScrollView& view = AddSurface({1080, 1000}).Add<SnapScrollView>();
    std::vector<int> centred;
};

TEST_F(SnapScrollViewTest, ASlowDragPicksTheNearestPanelAndAFlickTheNext) {
    EXPECT_EQ(Swipe(200, 4), 0);
    // Panels lie 900 apart: a slow 300 falls short of the halfway 450 and goes back, a slow 600
    // passes it, and a quick 120 moves on regardless.
    EXPECT_EQ(Swipe(-300, 90), 0);
    EXPECT_EQ(Swipe(-600, 90), 1);
    EXPECT_EQ(Swipe(-120, 4), 2);
    EXPECT_EQ(Swipe(120, 4), 1);
    EXPECT_THAT(centred, ElementsAre(0, 0, 0, 1, 2, 1));
}

TEST_F(SnapScrollViewTest, GoesToAPanelWithoutAnnouncingThoseOnTheWay) {
    // There are four panels, so 99 ends at index 3.
    view.GoToPanel(99);
    RunSeconds(1);
    EXPECT_THAT(centred, ElementsAre(0, 3));

    for (Object* panel : view.content->Self().Children()) panel->Destroy();
    RunFrames();
    view.JumpToPanel(1);
    RunSeconds(1);
    EXPECT_THAT(centred, ElementsAre(0, 3));
}

}  // namespace
