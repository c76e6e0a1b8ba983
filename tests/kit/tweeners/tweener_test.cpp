/*
 * Runs tweeners frame by frame and compares the property they drive with values worked out by
 * hand. Most tests share a position tweener with two steps, whose ends are written to notes, so
 * both the place and the order of events can be checked. Others put a tweener on a parent and look
 * at the components of its child, or play a UIAnimation list through repeated enabling.
 */
#include "engine/scene/template.h"
#include "engine/ui/fade_group.h"
#include "engine/ui/image.h"
#include "kit/tweeners/color_tweener.h"
#include "kit/tweeners/property_tweeners.h"
#include "kit/tweeners/transform_tweeners.h"
#include "kit/tweeners/ui_animation.h"
#include "support/engine_test.h"

namespace {

class TweenerTest : public EngineTest {
protected:
    // From x 0 to 1, then from 10 to 20, half a second each.
    TweenerTest() {
        mover.tweenDatas = {{Vec3(0), kRight}, {kRight * 10.0f, kRight * 20.0f}};
        for (const int step : {0, 1}) {
            mover.tweenDatas[step].duration = 0.5f;
            // Writes the index of the step that ended, so "01" means forwards and "10" backwards.
            mover.tweenDatas[step].OnTweenEndAction.Subscribe(&mover, [this, step] { notes += std::to_string(step); });
        }
    }

    // In frames that add up exactly.
    float XAfter(float seconds) {
        // An eighth of a second is exact in binary, so no rounding error builds up and a step's
        // end falls on a frame: half a second is exactly four frames.
        RunFrames(RoundToInt(seconds * 8.0f), 0.125f);
        return mover.Self().LocalPosition().x;
    }

    template <class T, class Step>
    static void ShowEnd(Object& object, const Step& step) {
        auto& tweener = object.Add<T>();
        tweener.tweenDatas = {step};
        // Brings the property to the end of the step at once, so the callers need no frames.
        tweener.InterpolateToTarget();
    }

    PositionTweener& mover = Spawn<PositionTweener>();
    std::string notes;
};

TEST_F(TweenerTest, PlaysItsStepsEitherWayAndLoops) {
    struct Case {
        bool reversed;
        TweenLoopTypes loop;
        float early;
        float afterTheEnd;
        const char* notes;
    };
    // After 0.125 s a quarter of a step is done: x is 0.25 going forwards, or 20 - 2.5 = 17.5 in
    // reverse. The second reading is at 1.125 s, an eighth of a second past both steps. A loop is
    // then at 0.25 again and a ping-pong at 17.5 on its way back. The '!' of the completion
    // callback appears just in the cases without a loop.
    for (const Case& play : {Case{false, TweenLoopTypes::None, 0.25f, 20.0f, "01!"},
                             {true, TweenLoopTypes::None, 17.5f, 0.0f, "10!"},
                             {false, TweenLoopTypes::Looping, 0.25f, 0.25f, "01"},
                             {false, TweenLoopTypes::PingPong, 0.25f, 17.5f, "01"},
                             {false, TweenLoopTypes::PingPong, 0.25f, 17.5f, "01"},  // Restarted on its way back.
                             {true, TweenLoopTypes::PingPong, 17.5f, 0.25f, "10"}}) {
        // kKeepDurations leaves each step its own half second instead of spreading one duration
        // over both.
        mover.Play([this] { notes += '!'; }, play.reversed, play.loop, TweenerBase::kKeepDurations);
        EXPECT_FLOAT_EQ(XAfter(0.125f), play.early);
        EXPECT_FLOAT_EQ(XAfter(1.0f), play.afterTheEnd);
        // Empties notes as it compares, so that the next case starts afresh.
        EXPECT_EQ(std::exchange(notes, {}), play.notes);
    }
}

TEST_F(TweenerTest, SharesADurationClampsItsCurveAndRestartsWhenEnabled) {
    // With the game's time stopped, x can move just because the tweener is unscaled.
    Time::SetScale(0.0f);
    mover.unscaled = true;
    mover.tweenDatas[0].curve = Curve::Linear({{0, 0}, {1, 4}});
    // Four seconds shared by two steps make two seconds each. At 1.5 s the first step is at 0.75,
    // where the curve gives 3; this is clamped to 1, so x stops at 1 and not at 3.
    mover.Play({}, false, TweenLoopTypes::None, 4.0f);
    EXPECT_FLOAT_EQ(XAfter(1.5f), 1.0f);

    mover.playType = TweenPlayTypes::PlayOnEnable;
    mover.SetEnabled(false);
    // Disabling puts x back at the start, and it stays there while frames run.
    EXPECT_EQ(XAfter(0.5f), 0.0f);
    mover.SetEnabled(true);
    // 0.25 s of the two-second step is 0.125, which the curve turns into 0.5.
    EXPECT_FLOAT_EQ(XAfter(0.25f), 0.5f);
}

TEST_F(TweenerTest, EachKindFindsAndSetsItsOwnProperty) {
    Object& root = Object::Create("Root");
    Object& child = root.AddChild("Child");
    auto& camera = child.Add<Camera>();
    auto& line = child.Add<Polyline>();
    auto& light = child.Add<GlowLight>();
    auto& grid = child.Add<TileLayout>();
    auto& image = child.Add<Image>();
    UiRect::Of(child);
    // The tweeners sit on root and the components on its child, so each kind has to search below
    // its own object.
    ShowEnd<CameraSizeTweener>(root, FloatTweenData(0, 7));
    ShowEnd<LineTweener>(root, FloatTweenData(0, 3));
    ShowEnd<LightTweener>(root, LightTweenData(0, 0.5f, kWhite, kBlack));
    ShowEnd<GridSpacingTweener>(root, TransformTweenData({}, {4, 5, 6}));
    ShowEnd<ScaleTweener>(root, TransformTweenData({}, Vec3(2)));
    ShowEnd<ColorTweener>(root, ColorTweenData(kWhite, kBlack));
    EXPECT_EQ(std::tuple(camera.orthographicHalfHeight, line.widthMultiplier, light.intensity),
              std::tuple(7.0f, 3.0f, 0.5f));
    // Spacing has two axes, so the z of 6 is dropped.
    EXPECT_EQ(grid.Spacing(), Vec2(4, 5));
    EXPECT_EQ(child.LocalScale(), Vec3(2));
    EXPECT_EQ(image.color, kBlack);

    // A group comes before the image, and takes only the alpha.
    auto& group = child.Add<FadeGroup>();
    ShowEnd<ColorTweener>(root, ColorTweenData(kWhite, kTransparent));
    EXPECT_EQ(std::pair(group.alpha, image.color), std::pair(0.0f, kBlack));
}

TEST_F(TweenerTest, AnAnimationListPlaysInOrderAtEachEnabling) {
    Object& element = Object::Create("Element");
    // Kept inactive while the list is filled, so that the first activation already finds both
    // animations.
    element.SetActive(false);
    auto& animation = element.Add<UIAnimation>();
    animation.Animations = {
        {.AnimationType = AnimationType::Scale, .EaseType = Ease::Linear, .scaleEnd = Vec3(2)},
        {.AnimationType = AnimationType::Position, .EaseType = Ease::Linear, .positionEnd = {8, 0, 0}}};
    animation.OnComplete.Subscribe(&animation, [this] { notes += '!'; });
    for (const char* heard : {"!", "!!"}) {
        element.SetActive(true);
        EXPECT_EQ(element.LocalScale(), Vec3(0));
        // Called for its frames; the x it returns belongs to mover and is ignored. At 1.5 s the
        // scale is finished and the position is halfway, at 4 of 8.
        XAfter(1.5f);
        element.SetActive(false);
        // The object is inactive now, so this second must not carry the position past 4. The
        // completion still counts once per round.
        XAfter(1.0f);
        EXPECT_EQ(element.LocalScale(), Vec3(2));
        EXPECT_FLOAT_EQ(element.LocalPosition().x, 4.0f);
        EXPECT_EQ(notes, heard);
    }
}

}  // namespace
