/*
 * Exercises both sources of input for a side. Touch gestures are fed in as presses and releases
 * and read back as tap or swipe, force and ratio. The computer's input is judged by whether it
 * presses, where it aims and how long it waits, with the odds set in a difficulty object shared
 * with the app. Presses are counted through OnInput, the event both sources raise.
 */
#include "engine/input/input_feed.h"
#include "match/block/block.h"
#include "match/input/ai_input.h"
#include "match/input/player_input.h"
#include "progression/leagues/difficulty_settings.h"
#include "support/court_test.h"

namespace {

using PlayerInputTest = CourtTest;

TEST_F(PlayerInputTest, GesturesBecomeTapsOrClampedSwipes) {
    auto& input = Spawn<PlayerInput>();
    input.swipeSensitivity = 54;  // a tenth for each pixel
    // Halves sideways travel, so 100 pixels give a force of 5 across, while 125 pixels upwards
    // give the full 12.5.
    input.horizontalMultiplierCurve = Curve::Constant(0.5f);
    const int& inputs = Count(input.OnInput);
    struct Case {
        Vec2 travel;
        bool tap;
        Vec3 force;
        Vec3 ratio;
    };
    // The second case travels about 49 pixels and is a tap, the third 51 and is a swipe. Sideways
    // force stops at 10 and forward force stays between 5 and 20. The forward ratio runs over that
    // range, so 12.5 gives (12.5 - 5) / 15 = 0.5.
    for (const Case& gesture : {Case{{0, 0}, true, {0, 0, 5}, {}},
                                {{-30, 39}, true, {-1.5f, 0, 5}, {-0.15f, 0, 0}},
                                {{0, -51}, false, {0, 0, 5}, {}},
                                {{100, 125}, false, {5, 0, 12.5f}, {0.5f, 0, 0.5f}},
                                {{-260, 400}, false, {-10, 0, 20}, {-1, 0, 1}}}) {
        InputFeed::Press({270, 300});
        InputFeed::Release(Vec2(270, 300) + gesture.travel);
        RunFrames(2);
        EXPECT_EQ(input.IsTapInput(), gesture.tap);
        EXPECT_THAT(input.InputForce(), IsNear(gesture.force, 1e-4f));
        EXPECT_THAT(input.InputRatio(), IsNear(gesture.ratio, 1e-4f));
    }

    InputFeed::Press({270, 300});
    // Five gestures came before, so the sixth input is this press ending by itself at the time
    // limit. The release that follows must not count again.
    EXPECT_NEAR(RunUntil([&] { return inputs == 6; }), input.maxSwipeDuration, 2.5f * kFrame);
    InputFeed::Release({270, 700});
    RunFrames(2);
    EXPECT_EQ(inputs, 6);

    InputFeed::Press({270, 300});
    InputFeed::Cancel();
    RunSeconds(1);
    EXPECT_EQ(inputs, 6);
}

class AIInputTest : public CourtTest {
protected:
    // The app holds the same object as the fixture, so a test can change the odds afterwards and
    // the computer sees them.
    AIInputTest() { App::Instance()->GameInfo().opponentInfos.difficultySettings = difficulty; }

    // Whether the computer presses for a ball that comes to its half.
    bool Plays(bool fastSpike = false) {
        Top().Idle();
        Top().ResetState();
        if (script) Top().Input().SetScriptedInput({}, *script);
        // The count starts afresh for each ball; otherwise a press for an earlier one would make a
        // later refusal look like a play.
        const int& presses = Count(Top().Input().OnInput);
        TheBall().Self().SetPosition({0, 3.5f, -1});
        const Vec3 target = Flat(Opponent().Position());
        const LaunchPtr flight = fastSpike
                                     ? TheBall().Smash(Front(), target, Bottom(), 40, 0)
                                     : TheBall().Launch(Front(), Bottom(), target, 4, LaunchType::Attack, 0.0f, 1.0f);
        Top().Defend(flight);
        // Runs past the landing, so a late press is still counted.
        RunSeconds(flight->timeToTarget + 0.3f);
        return presses > 0;
    }

    std::shared_ptr<DifficultySettings> difficulty = std::make_shared<DifficultySettings>();
    std::optional<Timing> script;
};

TEST_F(AIInputTest, ChancesAndScriptsDecideWhetherItPlays) {
    // A chance of 2 lies above any probability, so an ordinary ball is played without luck. The
    // fast spike is still left alone, because its own catch probability is 0.
    difficulty->_receiveChance = {2, 2};
    difficulty->_fastSpikeCatchProbability = 0;
    EXPECT_TRUE(Plays());
    EXPECT_FALSE(Plays(true));
    script = Timing::Miss;
    EXPECT_FALSE(Plays());

    script.reset();
    difficulty->_receiveChance = {0, 0};
    EXPECT_FALSE(Plays());
    // Forced good timing must win over a receive chance of 0.
    Top().Input().SetForcedGoodTiming(true);
    EXPECT_TRUE(Plays());
}

TEST_F(AIInputTest, ItAimsOutOnlySoOftenAndElseAtTheOpenCorner) {
    CharacterInput& input = Top().Input();
    input.InitService(Opponent(), 0.7f, false);
    difficulty->oobChance = 1;
    EXPECT_GE(std::abs(input.CalculateAttackPosition().x), 4.0f);
    // The chance of aiming out is still 1, yet the second attack stays within 1.75 of the middle:
    // one ball out does not lead straight to another.
    EXPECT_LE(std::abs(input.CalculateAttackPosition().x), 1.75f);

    difficulty->cornerAimProbability = 1;
    // Both defenders stand at the left near the net, which leaves the deep right corner open.
    Bottom().SetPositions({-3, 0, -1}, {-3, 0, -2});
    const Vec3 aim = input.CalculateAttackPosition();
    EXPECT_GE(aim.x, 1.75f);
    EXPECT_GE(aim.z, 5.25f);
}

TEST_F(AIInputTest, EachBlockCountsDownFromZero) {
    difficulty->earlyBlockAttemptProbability = 1;
    const int& presses = Count(Top().Input().OnInput);
    Top().Input().SetEnabled(true);
    for (int attempt = 1; attempt <= 2; ++attempt) {
        Top().Input().InitBlock(Opponent(), Throw({0, 1, -4}, {0, 0, -2}, 4));
        // RunUntil returns the time it took. A countdown that kept running from the first block
        // would make the second press come too soon.
        EXPECT_GE(RunUntil([&] { return presses == attempt; }), 1.0f);
    }
}

}  // namespace
