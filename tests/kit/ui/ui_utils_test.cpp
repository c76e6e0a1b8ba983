/*
 * Tests the helpers that animate labels, images and groups, together with three components that
 * change a label by themselves. Most of them run as routines, so the tests step through frames and
 * read the text, scale or alpha at chosen moments. The number format is checked on its own, and
 * the smooth counter's results are compared through it.
 */
#include "kit/ui/ui_utils.h"

#include "engine/ui/fade_group.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_label.h"
#include "kit/ui/loading_dots.h"
#include "kit/ui/stat_display_upgrade.h"
#include "kit/ui/ui_smooth_int.h"
#include "support/canvas_test.h"

namespace {

class UIUtilsTest : public CanvasTest {
protected:
    TextLabel& text = AddRect(canvas, {400, 100}).Self().Add<TextLabel>("Loading");
};

TEST(KiloFormatTest, RoundsHalvesToEvenFromTenThousandOn) {
    // From 10,000 on the number is divided and a half goes to the even neighbour: 10.5 becomes 10,
    // but 11.5 becomes 12. The unit is chosen before rounding, so 999,999 gives 1000k and
    // 9,999,999 gives 10000k instead of moving up to M. Negative numbers are printed in full.
    const std::pair<int, std::string> cases[] = {{0, "0"},
                                                 {-50'000, "-50000"},
                                                 {9'999, "9999"},
                                                 {10'500, "10k"},
                                                 {10'501, "11k"},
                                                 {11'500, "12k"},
                                                 {999'999, "1000k"},
                                                 {9'999'999, "10000k"},
                                                 {10'000'000, "10M"},
                                                 {12'500'000, "12M"},
                                                 {13'500'000, "14M"},
                                                 {2'147'483'647, "2147M"}};
    for (const auto& [number, shown] : cases) EXPECT_EQ(UIUtils::KiloFormat(number), shown);
}

TEST_F(UIUtilsTest, CountingNeverPassesItsEndAndLandsOnIt) {
    Time::SetScale(0.0f);
    const RoutineHandle counting = text.StartRoutine(UIUtils::ChangeTextValueOverTime(text, 1.0f, 100, 150));
    // The label must hold a number as soon as the routine has started, since stoi would throw on
    // "Loading". Each pass makes the shown value the lower bound of the next, so the count may
    // pause but not fall back.
    for (int before = 100; counting.IsRunning(); RunFrames()) {
        const int shown = std::stoi(text.Text());
        ASSERT_THAT(shown, testing::AllOf(testing::Ge(std::exchange(before, shown)), testing::Le(150)));
    }
    EXPECT_EQ(text.Text(), "150");

    // With no duration the end value has to be there without a frame, also when counting down.
    text.StartRoutine(UIUtils::ChangeTextValueOverTime(text, 0.0f, 9, 4));
    EXPECT_EQ(text.Text(), "4");
}

TEST_F(UIUtilsTest, CountingWithABumpWaitsThenCallsBackAtRest) {
    bool done = false;
    // The label ends at +20, so here the end value comes before the 10, whereas
    // ChangeTextValueOverTime takes its end last. The 0.5 is the delay that keeps "Loading" in
    // place at 0.4 s.
    text.StartRoutine(UIUtils::ChangeTextValueOverTimeWithBump(
        text, 1.0f, 20, 10, 1.5f, 0.25f, [&] { done = true; }, 0.5f, "+"));
    RunSeconds(0.4f);
    EXPECT_EQ(text.Text(), "Loading");
    RunSeconds(1.3f);
    EXPECT_TRUE(done);
    EXPECT_EQ(text.Text(), "+20");
    EXPECT_EQ(text.Self().LocalScale().x, 1.0f);
}

TEST_F(UIUtilsTest, GroupShowsForItsTimeCountedFromTheLatestCall) {
    FadeGroup& group = FadeGroup::Of(text.Self());
    UIUtils::DisplayAndHideCanvasGroup(group, 0.3f, 1.0f);
    RunSeconds(0.8f);
    // Restarts the time shown. At the next check 1.75 s have passed since the first call, whose
    // own countdown would have hidden the group by then, but just 0.95 s since this one.
    UIUtils::DisplayAndHideCanvasGroup(group, 0.3f, 1.0f);
    RunSeconds(0.95f);
    EXPECT_EQ(group.alpha, 1.0f);
    RunSeconds(0.4f);
    EXPECT_FALSE(text.Self().IsActive());
}

TEST_F(UIUtilsTest, BumpsThatOverlapComeBackToTheRestingScale) {
    Image& image = AddImage(canvas, {100, 100});
    for (int bump = 0; bump < 3; ++bump) {
        UIUtils::BumpText(text, 0.3f, 0.4f);
        UIUtils::BumpImage(image, 0.3f, 0.4f);
        // Four frames are too few for a bump to finish, so the next begins from an enlarged scale.
        // It must still return to 1 and not to the scale it found.
        RunFrames(4);
    }
    RunSeconds(0.5f);
    EXPECT_EQ(text.Self().LocalScale().x, 1.0f);
    EXPECT_EQ(image.Self().LocalScale().x, 1.0f);
}

TEST_F(UIUtilsTest, SmoothIntSnapsWhenNearAndAlwaysArrives) {
    UISmoothInt& counter = text.Self().Add<UISmoothInt>();
    counter.Value = 3;
    RunFrames();
    EXPECT_EQ(text.Text(), "3");
    // From 1000 to 992 the gap is 8, still too wide to close in one frame, and the counter has to
    // move downwards.
    for (const int value : {1000, 992, 20'000}) {
        counter.Value = value;
        RunFrames();
        EXPECT_NE(text.Text(), UIUtils::KiloFormat(value));
        // Two seconds in very short frames, where a step rounded to whole numbers could come to
        // nothing and leave the counter short of its value.
        RunFrames(480, 1.0f / 240.0f);
        EXPECT_EQ(text.Text(), UIUtils::KiloFormat(value));
    }
}

TEST_F(UIUtilsTest, DotsRunAfterWhateverTheLabelSays) {
    text.Self().Add<ChangeThisPlease::LoadingDots>();
    // After three dots the count returns to one, and the word in front stays as it was.
    for (const char* expected : {"Loading.", "Loading..", "Loading...", "Loading."}) {
        RunSeconds(0.53f);
        EXPECT_EQ(text.Text(), expected);
    }
    text.SetText("Chargement");
    RunSeconds(0.53f);
    // The new text is picked up without a restart, and the count goes on from the one dot shown
    // last.
    EXPECT_EQ(text.Text(), "Chargement..");
}

TEST_F(UIUtilsTest, UpgradePreviewAppearsAfterItsDelayAndHidesAtItsFinalValue) {
    auto& preview = text.Self().Add<ChangeThisPlease::StatDisplay_Upgrade>();
    preview.slider = canvas.AddChild("Bar").Add<Slider>();
    preview.tm_upgradeValue = text;
    // The preview sits on the very object it hides, so the delay started by SetValues has to run
    // while that object is inactive.
    preview.Hide();

    preview.SetValues(3, 25, 20, 0.5f, 1.0f);
    RunSeconds(0.4f);
    EXPECT_FALSE(text.Self().IsActive());
    RunSeconds(0.2f);
    EXPECT_TRUE(text.Self().IsActive());
    EXPECT_EQ(text.Text(), "3");
    // Comes shortly after the preview appeared, so the slider must jump straight to 25 before it
    // is hidden.
    preview.Hide();
    EXPECT_EQ(preview.slider->Value(), 25.0f);
    EXPECT_FALSE(preview.slider->Self().IsActive());
}

}  // namespace
