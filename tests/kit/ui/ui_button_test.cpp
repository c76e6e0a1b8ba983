/*
 * Sends taps, presses and slides to a button on a canvas and counts its clicks, releases and
 * haptic pulses. The button lies inside a holder of the same size, so that scaling an ancestor can
 * be told apart from scaling the button itself.
 */
#include "kit/ui/ui_button.h"

#include "engine/ui/text_label.h"
#include "kit/feedback/haptic_manager.h"
#include "support/canvas_test.h"

namespace {

class UIButtonTest : public CanvasTest {
protected:
    UIButtonTest() {
        Spawn<HapticManager>();
        services::Haptics::OnPlayed().Subscribe(&canvas, [this] { ++pulses; });
        button.OnClick.Subscribe(&canvas, [this] { ++clicks; });
        button.OnUp.Subscribe(&canvas, [this] { ++releases; });
    }

    // Must precede button, which is built as its child.
    Object& holder = AddRect(canvas, {200, 200}).Self();
    UIButton& button = AddImage(holder, {200, 200}).Self().Add<UIButton>();
    int clicks = 0;
    int releases = 0;
    int pulses = 0;
};

TEST_F(UIButtonTest, ClicksAtMostOnceInHalfASecondButIsFeltEveryTime) {
    // The taps come about 0.27 s apart. The second is too early; the third is over half a second
    // after the first and counts, so a refused tap does not restart the wait.
    for (const int expected : {1, 1, 2}) {
        Tap({0, 0});
        EXPECT_EQ(clicks, expected);
        RunSeconds(0.27f);
    }
    // Two pulses for each of the three taps, the refused one included.
    EXPECT_EQ(pulses, 6);
}

TEST_F(UIButtonTest, ReleaseCountsFurtherPastTheRightAndTopEdges) {
    // Without the wait between clicks, the cases can follow one another directly.
    button.delayBetween2Clicks = 0.0f;
    // Keeps the rectangle at its full size while pressed, so the limits below are not shifted.
    button.SetPressedScale(1.0f);
    // The edges are 100 from the centre. A release counts up to about 32 beyond the right and top
    // edges, but just about 10 beyond the left; 11 below the bottom is already too far.
    const std::pair<Vec2, bool> cases[] = {{{131, 0}, true},  {{133, 0}, false},  {{0, 131}, true},
                                           {{-109, 0}, true}, {{-111, 0}, false}, {{0, -111}, false}};
    for (const auto& [point, accepted] : cases) {
        clicks = releases = 0;
        Press({0, 0});
        Slide(point, 1);
        Release();
        EXPECT_EQ(clicks == 1, accepted) << testing::PrintToString(point);
        // OnUp comes even when the release is too far away to click.
        EXPECT_EQ(releases, 1);
    }
}

TEST_F(UIButtonTest, ShrinksTheChosenAncestorInStoppedTimeAndSpringsBackHoweverThePressEnds) {
    button.scaleParentIndex = 1;
    Time::SetScale(0.0f);
    // Deactivating the holder has to come last, because nothing in the loop activates it again.
    const std::function<void()> interruptions[] = {[] {}, [] { InputFeed::Cancel(); }, [this] { button.Enable(false); },
                                                   [this] { holder.SetActive(false); }};
    for (const auto& interrupt : interruptions) {
        // Undoes the round that disabled the button.
        button.Enable(true);
        Press({0, 0});
        RunSeconds(0.2f);
        EXPECT_EQ(holder.LocalScale().x, 0.95f);
        EXPECT_EQ(button.Self().LocalScale().x, 1.0f);
        interrupt();
        Release();
        RunSeconds(0.2f);
        EXPECT_EQ(holder.LocalScale().x, 1.0f);
    }
    // Just the first round ends in a real release. In the others the press is already over when
    // Release is called, so OnUp stays silent.
    EXPECT_EQ(releases, 1);
}

TEST_F(UIButtonTest, DisabledLookIsAppliedAndForceEnableLeavesItsColours) {
    TextLabel& caption = button.Self().AddChild("Caption").Add<TextLabel>();
    Object& padlock = button.Self().AddChild("Padlock");
    button.additionalTextsToDisable = {caption};
    button.disabledOnlyGO = {padlock};
    button.disabledColor = {0.5f, 0.5f, 0.5f, 0.25f};

    button.Enable(false);
    Tap({0, 0});
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(padlock.IsActive());
    // The alpha of 0.25 is left out until the flag below is set.
    EXPECT_EQ(caption.color, button.disabledColor.WithAlpha(1.0f));
    button.applyAlphaToAdditionalDisabledComponents = true;
    // The button is already disabled, yet the call must apply the look again to pick up the flag.
    button.Enable(false);

    button.ForceEnable();
    Tap({0, 0});
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(padlock.IsActive());
    // The caption keeps the disabled colour, now with its alpha, although the button clicks again
    // and the padlock is hidden.
    EXPECT_EQ(caption.color, button.disabledColor);
}

}  // namespace
