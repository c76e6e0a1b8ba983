/*
 * Checks tweens, sequences, easing, curves and damping by running frames and comparing positions
 * with values worked out by hand. The fixture moves one object and collects a letter from each
 * callback, so a string shows which callbacks ran, how often and in what order. The easing, curve
 * and damping tests call plain functions and need no run.
 */
#include "engine/tween/tween.h"

#include "engine/core/time.h"
#include "engine/tween/curve.h"
#include "engine/tween/gradient.h"
#include "engine/tween/smooth_damp.h"
#include "support/engine_test.h"

namespace engine {
namespace {

class TweenTest : public EngineTest {
protected:
    float X() const { return object->LocalPosition().x; }
    // Linear, so that the expected position is simply the share of time passed.
    Tween MoveX(float to, float seconds) { return Tween::LocalMoveX(object, to, seconds).Ease(Ease::Linear); }
    std::function<void()> Note(char mark) {
        return [this, mark] { notes += mark; };
    }

    Handle<Object> object = Object::Create("Moved");
    std::string notes;
};

TEST_F(TweenTest, ReadsItsStartAfterTheDelayAndLandsExactly) {
    const Tween tween = Tween::LocalMoveX(object, 0.3f, 1.0f).Delay(0.5f).OnStart(Note('s')).OnComplete(Note('c'));
    RunSeconds(0.4f);
    // Moved during the delay, so the tween must start from 100.3 and not from where it was
    // created.
    object->SetLocalPosition({100.3f, 0, 0});
    RunSeconds(0.6f);
    // Half of the second has passed, and the default easing is at 0.75 there: 100.3 - 75 = 25.3.
    EXPECT_NEAR(X(), 25.3f, 1e-3f);
    EXPECT_EQ(notes, "s");
    RunSeconds(0.5f);
    // Exact equality, because the last frame must set the target itself and not a rounded sum.
    EXPECT_EQ(X(), 0.3f);
    EXPECT_EQ(notes, "sc");
    EXPECT_FALSE(tween.IsAlive());
}

TEST_F(TweenTest, OnlyUnscaledTweensMoveWhileTimeIsStopped) {
    Time::SetScale(0.0f);
    MoveX(1.0f, 0.5f);
    Tween::Scale(object, 1.0f, 0.5f).From(0.0f).Unscaled();
    // From takes effect at once, before any frame has run.
    EXPECT_EQ(object->LocalScale(), Vec3(0.0f));
    RunSeconds(0.5f);
    EXPECT_EQ(X(), 0.0f);
    EXPECT_EQ(object->LocalScale(), Vec3(1.0f));
}

TEST_F(TweenTest, LoopsAloneAndAsASequence) {
    struct Case {
        LoopType type;
        float intoSecondLoop;
        float atEnd;
    };
    // At 1.25 s the second loop is a quarter through, which is 1 unit of 4. Restart gives 1, Yoyo
    // 4 - 1 = 3 and Incremental 4 + 1 = 5.
    for (const Case& loop : {Case{LoopType::Restart, 1, 4}, {LoopType::Yoyo, 3, 0}, {LoopType::Incremental, 5, 8}}) {
        // A move wrapped in a sequence must loop exactly as it does alone.
        for (const bool inSequence : {false, true}) {
            object->SetLocalPosition({});
            const Tween move = MoveX(4.0f, 1.0f);
            (inSequence ? TweenSequence(object).Append(move) : move).Loops(2, loop.type);
            RunSeconds(1.25f);
            EXPECT_NEAR(X(), loop.intoSecondLoop, 1e-4f);
            RunSeconds(1.0f);
            EXPECT_EQ(X(), loop.atEnd);
        }
    }
}

TEST_F(TweenTest, KillCompleteAndRewind) {
    struct Case {
        void (*end)(Handle<Tracked>);
        float x;
        const char* notes;
    };
    // Ended halfway, at x = 1. Completing jumps to 2 and calls OnComplete, but skips the callback
    // inside the sequence.
    for (const Case& ending : {Case{Tween::KillAll, 1, ""}, {Tween::CompleteAll, 2, "c"}, {Tween::RewindAll, 0, ""}}) {
        object->SetLocalPosition({});
        TweenSequence(object).Append(MoveX(2.0f, 1.0f)).AppendCallback(Note('i')).OnComplete(Note('c'));
        RunSeconds(0.5f);
        ending.end(object);
        // Time for the move to have finished, which shows that all three ways leave nothing
        // running, rewinding included.
        RunSeconds(1.0f);
        EXPECT_NEAR(X(), ending.x, 1e-4f);
        EXPECT_EQ(std::exchange(notes, {}), ending.notes);
    }
}

TEST_F(TweenTest, ASequenceCallsBackOncePerLoopOnALongFrame) {
    TweenSequence(object)
        .AppendCallback(Note('a'))
        .Append(MoveX(1.0f, 0.03f).OnComplete(Note('b')))
        .Join(Tween::Scale(object, 2.0f, 0.01f))
        .AppendInterval(0.02f)
        .AppendCallback(Note('c'))
        .Loops(3)
        .OnComplete(Note('!'));
    // One loop lasts 0.03 + 0.02 = 0.05 s, as the joined scale runs alongside the move. A single
    // frame of 0.2 s thus covers all three loops, and no callback may be lost or merged.
    RunFrames(2, 0.2f);
    EXPECT_EQ(notes, "abcabcabc!");
}

TEST_F(TweenTest, DiesWithItsTargetEvenFromInsideItsOwnCallback) {
    const Tween tween = MoveX(1.0f, 1.0f).OnComplete(Note('c')).OnUpdate([&] {
        object->Destroy();
        // The object is already marked for destruction but still reachable here. A tween made for
        // it now must never call back.
        Tween::Call(object, 0.0f, Note('l'));
    });
    RunSeconds(2.0f);
    EXPECT_FALSE(object || tween.IsAlive());
    EXPECT_EQ(notes, "");
}

TEST_F(TweenTest, PunchAndShakeSwingAndComeBack) {
    Tween::PunchScale(object, Vec3(0.5f), 0.5f, {.vibrato = 0, .elasticity = 0.0f});
    Tween::ShakePosition(object, {0.1f, 0.1f, 0.0f}, 0.5f, {.vibrato = 100, .fadeOut = false});
    RunFrames(10);
    // With no vibrato or elasticity the punch is one swing, which stands at its peak of 1 + 0.5
    // here.
    EXPECT_NEAR(object->LocalScale().x, 1.5f, 1e-4f);
    // The strength bounds the length of the offset, not each axis, or the corner could reach
    // 0.141.
    EXPECT_THAT(glm::length(object->LocalPosition()), testing::AllOf(testing::Gt(0.0f), testing::Le(0.1001f)));
    // Completes the 30 frames that make up 0.5 s, after which both must be back exactly.
    RunFrames(20);
    EXPECT_EQ(object->LocalScale(), Vec3(1.0f));
    EXPECT_EQ(object->LocalPosition(), Vec3(0.0f));
}

TEST(EaseTest, EveryEaseIsContinuousAndMatchesItsKnownValue) {
    // InOutBounce is taken as the last ease, so one added after it in the enumeration would go
    // untested.
    for (int ease = 0; ease <= static_cast<int>(Ease::InOutBounce); ++ease) {
        const auto at = [ease](int step) { return Eased(static_cast<Ease>(ease), static_cast<float>(step) / 1000.0f); };
        for (int step = 0; step < 1000; ++step) ASSERT_NEAR(at(step), at(step + 1), 0.05f) << ease;
    }
    const std::pair<Ease, float> halfway[] = {{Ease::InSine, 0.29289f},   {Ease::OutCubic, 0.875f},
                                              {Ease::OutQuint, 0.96875f}, {Ease::InExpo, 0.03125f},
                                              {Ease::OutBack, 1.0877f},   {Ease::OutBounce, 0.76563f}};
    for (const auto& [ease, value] : halfway) EXPECT_NEAR(Eased(ease, 0.5f), value, 1e-4f);
}

TEST(CurveTest, CurvesAndGradientsPassThroughTheirKeysAndHoldOutside) {
    const std::vector<Vec2> points = {{0, 1}, {1, 3}, {3, 2}};
    EXPECT_FLOAT_EQ(Curve::Linear(points).Evaluate(0.25f), 1.5f);
    EXPECT_FLOAT_EQ(Curve::Linear(points).Evaluate(-1.0f), 1.0f);
    EXPECT_FLOAT_EQ(Curve::Smooth(points).Evaluate(9.0f), 2.0f);
    // Just past the peak key the smooth curve must already fall and not swing above 3.
    EXPECT_LT(Curve::Smooth(points).Evaluate(1.1f), 3.0f);

    const Gradient gradient = Gradient::Of({kBlack, kTransparent});
    // A quarter of the way from opaque black to white with zero alpha: colour rises to 0.25 while
    // alpha falls to 0.75.
    EXPECT_EQ(gradient.Evaluate(0.25f), (Color{0.25f, 0.25f, 0.25f, 0.75f}));
    EXPECT_EQ(gradient.Evaluate(2.0f), kTransparent);
}

TEST(SmoothDampTest, ArrivesWithinItsSpeedLimitWithoutOvershooting) {
    float position = 0.0f;
    float velocity = 0.0f;
    for (int step = 0; step < 200; ++step) {
        const float next = SmoothDamp(position, 10.0f, velocity, 0.1f, 0.02f, 5.0f);
        // At most 5 units a second, so 0.1 in a step. The 10 units need at least 100 of the 200
        // steps.
        ASSERT_LE(next - position, 5.0f * 0.02f);
        // The assignment inside the check is what advances the position.
        ASSERT_LE(position = next, 10.0f);
    }
    EXPECT_NEAR(position, 10.0f, 1e-3f);
}

}  // namespace
}  // namespace engine
