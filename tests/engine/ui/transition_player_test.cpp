/*
 * Plays the intro, outro and loop of a panel and checks its pose, its alpha and the completion
 * calls at chosen moments. The fixture sets a half-second intro from an away pose and an outro
 * that mirrors it; tests with other needs overwrite these lists before playing. The motions are
 * linear, so the value expected at a given time can be worked out by hand.
 */
#include "engine/ui/transition_player.h"

#include "engine/core/time.h"
#include "engine/ui/fade_group.h"
#include "engine/ui/stack_layout.h"
#include "engine/ui/ui_pointer.h"
#include "support/canvas_test.h"

namespace engine {
namespace {

class TransitionPlayerTest : public CanvasTest {
protected:
    static constexpr UiPose kAway{.shift = {100, 0}, .scale = 0.5f, .alpha = 0.0f};

    TransitionPlayerTest() {
        player.intro = {{panel, kAway, {}, 0.5f, Ease::Linear}};
        player.outro = {{panel, {}, kAway, 0.5f, Ease::Linear}};
    }

    Object& root = AddRect(canvas, {600, 600}).Self();
    Object& panel = AddImage(root, {200, 200}).Self();
    TransitionPlayer& player = root.Add<TransitionPlayer>();
    int completions = 0;
};

TEST_F(TransitionPlayerTest, IntroPlaysOnEnableInStoppedTimeAndEndsWhereTheLayoutWants) {
    root.Add<StackLayout>(StackLayout::Direction::Row).alignment = Anchor::kLeft;
    player.playOnEnable = true;
    player.OnIntroFinished.Subscribe(&root, [&] { ++completions; });
    Time::SetScale(0.0f);
    // The player was added before playOnEnable was set, so the object goes off and on again to
    // give it a fresh enable.
    root.SetActive(false);
    root.SetActive(true);
    EXPECT_EQ(FadeGroup::Of(panel).alpha, 0.0f);

    RunSeconds(0.25f);
    // At the left of a row 600 wide the panel's centre belongs at -300 + 100 = -200. Halfway
    // through, 50 of the shift of 100 is left, hence -150. In a row 800 wide its place becomes
    // -400 + 100 = -300.
    EXPECT_NEAR(panel.LocalPosition().x, -150, 0.01f);
    UiRect::Of(root).SetWidth(800);
    RunSeconds(1.0f);
    EXPECT_NEAR(panel.LocalPosition().x, -300, 0.01f);
    EXPECT_EQ(panel.LocalScale(), Vec3(1.0f));
    EXPECT_EQ(completions, 1);
}

TEST_F(TransitionPlayerTest, IntroReplacesAnOutroAndItsAction) {
    player.PlayOutro([&] { ++completions; });
    RunSeconds(0.1f);
    EXPECT_FALSE(UiPointer::HitAt(kMiddle));
    // An intro discards the outro's action uncalled, whereas an outro cut short by deactivation
    // does call it.
    player.PlayIntro();
    RunSeconds(1.0f);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(UiPointer::HitAt(kMiddle).Get(), &panel);
    EXPECT_EQ(panel.LocalScale(), Vec3(1.0f));
}

TEST_F(TransitionPlayerTest, OutroCompletesOnceWhenCutShortOrPlayedWhileInactive) {
    player.PlayOutro([&] { ++completions; });
    RunSeconds(0.2f);
    canvas.SetActive(false);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(FadeGroup::Of(panel).alpha, 1.0f);
    player.PlayOutro([&] { ++completions; });
    canvas.SetActive(true);
    RunSeconds(1.0f);
    EXPECT_EQ(completions, 2);
}

// A flash that rests unseen shows only while it plays, however often it is interrupted.
TEST_F(TransitionPlayerTest, DeactivationPutsBackTheAlphaAndScaleThatAnElementRestsAt) {
    FadeGroup::Of(panel).alpha = 0.0f;
    panel.SetLocalScale(Vec3(2.0f));
    player.intro = {{panel, {.alpha = 0.0f}, {.scale = 1.5f}, 0.5f, Ease::Linear}};
    // The second round would go wrong if a value caught in mid motion had been taken for the
    // resting one.
    for (int round = 0; round < 2; ++round) {
        player.PlayIntro();
        RunSeconds(0.25f);
        EXPECT_NEAR(FadeGroup::Of(panel).alpha, 0.5f, 0.01f);
        // Halfway from 1 to 1.5 the factor is 1.25, and it multiplies the resting scale of 2.
        // Alpha does not work that way: it runs from 0 to 1 although the panel rests at 0.
        EXPECT_NEAR(panel.LocalScale().x, 2.5f, 0.01f);
        root.SetActive(false);
        EXPECT_EQ(FadeGroup::Of(panel).alpha, 0.0f);
        EXPECT_EQ(panel.LocalScale(), Vec3(2.0f));
        root.SetActive(true);
    }
}

TEST_F(TransitionPlayerTest, MotionsOfOneElementTakeTurnsAndThenTheLoopRuns) {
    // The last number is the wait before a motion, so these two end at 0.3 and 1.0 seconds, and
    // the first one's starting scale already shows during its wait. At 2.75 seconds the loop has
    // run for 1.75: one second out and three quarters of the way back, which leaves 15 of the 60.
    player.intro = {{panel, {.scale = 2}, {.scale = 3}, 0.1f, Ease::Linear, 0.2f},
                    {panel, {.scale = 3}, {}, 0.1f, Ease::Linear, 0.9f}};
    player.loop = {{panel, {}, {.shift = {0, 60}}, 1.0f, Ease::Linear}};
    player.PlayIntro();
    EXPECT_EQ(panel.LocalScale().x, 2.0f);
    RunSeconds(0.5f);
    EXPECT_EQ(panel.LocalScale().x, 3.0f);
    RunSeconds(2.25f);
    EXPECT_EQ(panel.LocalScale().x, 1.0f);
    EXPECT_NEAR(panel.LocalPosition().y, 15, 1.5f);
}

TEST_F(TransitionPlayerTest, AnElementGoesOverAnotherWhereverItIsAndTurnsBackFromWhereItHadGot) {
    Object& mark = AddRect(canvas, {50, 50}).Self();
    UiRect::Of(mark).Place(Anchor::kBottomRight, {-25, 25}, {50, 50});
    const UiPose there{.scale = 0.5f, .over = mark};
    player.outro = {{panel, {}, there, 0.5f, Ease::Linear}};
    player.intro = {{panel, there, {}, 0.5f, Ease::Linear}};
    player.reverses = true;
    const auto centre = [](Object& element) { return UiRect::Of(element).WorldRect().Center(); };
    const Vec2 home = centre(panel);

    player.PlayOutro();
    RunSeconds(1.0f);
    EXPECT_THAT(centre(panel), IsNear(centre(mark), 0.01f));
    EXPECT_EQ(panel.LocalScale().x, 0.5f);
    UiRect::Of(mark).SetAnchoredPosition({-200, 300});
    player.PlayOutro();
    RunSeconds(1.0f);
    EXPECT_THAT(centre(panel), IsNear(centre(mark), 0.01f));

    player.PlayIntro();
    RunSeconds(0.2f);
    const Vec2 turned = centre(panel);
    // Only 0.2 of the intro's 0.5 seconds have run, so the reversed outro starts from that very
    // place and needs just 0.2 seconds to get back.
    player.PlayOutro();
    EXPECT_THAT(centre(panel), IsNear(turned, 0.01f));
    RunSeconds(0.2f);
    EXPECT_EQ(player.Playing(), TransitionPlayer::Phase::Idle);
    EXPECT_THAT(centre(panel), IsNear(centre(mark), 0.01f));
    player.PlayIntro();
    RunSeconds(1.0f);
    EXPECT_THAT(centre(panel), IsNear(home, 0.01f));
}

}  // namespace
}  // namespace engine
