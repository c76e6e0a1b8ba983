/*
 * Lets a bot play whole matches and judges the records they leave: which plays happen, how fairly
 * presses and shots turn out, and whether a seed repeats its match. PlayMatch starts a fresh game
 * for each call, seats the bot before the match starts and expects finite values and no logged
 * errors. Tests that change flags call Configure before it.
 */
#include "match/ball/ball.h"
#include "playtest/league_start.h"
#include "playtest/match/match_runner.h"
#include "support/play_test.h"

namespace playtest {
namespace {

class WholeMatchTest : public PlayTest {
protected:
    MatchRecord PlayMatch(int league, Skill skill, uint64_t seed) {
        // The old game has to be gone before the seed is set, since the seed counts for the game
        // that starts next.
        Quit();
        settings.engine = {.dataDirectory = {}, .seed = seed};
        StartAtLeague(Game(), league);
        BotSeat seat(Game());
        seat.Seat(skill);
        StartMatch(Game());
        const MatchRecord record = FinishMatch(Game());
        EXPECT_TRUE(record.stayedFinite);
        EXPECT_EQ(Game().ErrorsLogged(), 0);
        return record;
    }
};

TEST_F(WholeMatchTest, EveryKindOfPlayHappensOnBothSidesAndIsFair) {
    Tally player, opponent;
    int presses = 0, hits = 0, inFlight = 0, outOfView = 0;
    // Plays are summed over six matches, because a rare kind need not turn up on both sides in
    // each of them. Deflections are asked of the two sides together.
    for (uint64_t seed = 0; seed < 6; ++seed) {
        const MatchRecord record = PlayMatch(8, Skill::Average, seed);
        for (const auto& [kind, count] : record.player) player[kind] += count;
        for (const auto& [kind, count] : record.opponent) opponent[kind] += count;
        presses += record.goodPresses;
        hits += record.goodPressesHit;
        inFlight += record.framesInFlight;
        outOfView += record.framesOutOfView;
        EXPECT_EQ(record.goodShotsInNet, 0);
        EXPECT_LT(record.worstLanding, 0.3f);
    }
    for (const char* kind :
         {"serve", "receive", "set", "attack", "smash", "high_dig", "low_dig", "full_block", "exhaustion", "ground"}) {
        EXPECT_GT(player[kind], 0) << kind;
        EXPECT_GT(opponent[kind], 0) << kind;
    }
    EXPECT_GT(player["deflection"] + opponent["deflection"], 0);
    // Of 100 good presses at least 97 must hit, and the ball may be out of view for less than 1 in
    // 100 frames of flight.
    EXPECT_GE(hits, 0.97 * presses);
    EXPECT_LT(outOfView, 0.01 * inFlight);
}

TEST_F(WholeMatchTest, SkillDecidesAndOneSeedGivesOneMatch) {
    const MatchRecord first = PlayMatch(2, Skill::Expert, 1);
    const MatchRecord again = PlayMatch(2, Skill::Expert, 1);
    EXPECT_TRUE(first.won);
    EXPECT_EQ(first.rallies, again.rallies);
    // Exact equality is meant: any randomness that does not come from the seed would shift the
    // time.
    EXPECT_EQ(first.gameSeconds, again.gameSeconds);
    EXPECT_EQ(PlayMatch(2, Skill::Idle, 1).opponentScore, 4);
}

TEST_F(WholeMatchTest, AMatchEndsWithAnyOneFlagFlipped) {
    for (const char* flag :
         {"staminaEnabled", "timingEnabled", "timedServiceEnabled", "blockEnabled", "earlyAttackEnabled", "metaEnabled",
          "statsAdditionalEffectsEnabled", "improvedAI", "improvedBlock"}) {
        SCOPED_TRACE(flag);
        // The format needs doubled braces for single ones. Two points to win keep each of the nine
        // matches short.
        Configure(fmt::format(R"({{"GameConfiguration": {{"{}": false, "scoreToWin": 2}}}})", flag));
        EXPECT_GT(PlayMatch(5, Skill::Average, 3).player["receive"], 0);
    }
    Configure(R"({"GameConfiguration": {"SimulatedOpponentConnection": true, "LowConnectionChance": 1}})");
    // The player idles and so leaves the rallies to the opponent, whose serves must still come
    // with the low connection's chance at 1.
    EXPECT_GT(PlayMatch(5, Skill::Idle, 3).opponent["serve"], 2);
}

TEST_F(WholeMatchTest, ARecordBegunAfterTheServeCountsTheRallyItJoined) {
    StartAtLeague(Game(), 3);
    BotSeat seat(Game());
    seat.Seat(Skill::Expert);
    StartMatch(Game());
    // Waits until the ball has been launched, so the record begins in the middle of a rally.
    ASSERT_TRUE(Game().RunUntil([] { return Ball::Instance()->LaunchData() != nullptr; }, 30.0));
    const MatchRecord record = FinishMatch(Game());
    EXPECT_FALSE(record.rallies.empty());
    EXPECT_EQ(Game().ErrorsLogged(), 0);
}

}  // namespace
}  // namespace playtest
