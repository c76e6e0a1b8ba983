/*
 * Runs real matches and checks the referee's bookkeeping: points, serves, match point, rewards and
 * what an absence costs. Begin starts a match, and configuration is set before it so that the
 * match is built with it. Points are forced by raising the ball's own events instead of playing
 * rallies, and AwaitServe then lets the transition finish before the next one. Score puts the
 * bottom team first. The save profile and the match singletons are shared, so the tests compare
 * against values taken beforehand.
 */
#include "match/referee/game_manager.h"

#include "app/app.h"
#include "engine/ui/text_label.h"
#include "kit/save/save_manager.h"
#include "match/ball/ball.h"
#include "match/court/court_side.h"
#include "match/hud/screen_hud.h"
#include "match/input/character_input.h"
#include "match/player/volley_character.h"
#include "match/referee/level_manager.h"
#include "playtest/league_start.h"
#include "progression/leagues/league_info.h"
#include "support/analytics_log.h"
#include "support/play_test.h"

namespace {

class GameManagerTest : public PlayTest {
protected:
    void Begin() {
        playtest::StartAtLeague(Game(), 2);
        Play("match start");
    }

    static GameManager& Referee() { return *GameManager::Instance(); }
    // The pointer is followed on each call, so after a reload this reads the loaded profile and
    // not the old one.
    static GameSaveData& Profile() { return *SaveManager::currentSave; }
    static const LeagueInfo& League() { return *Referee().gameInfos->currentLeagueSelected; }
    static std::pair<int, int> Score() { return {Referee().BotTeam()->score, Referee().TopTeam()->score}; }

    // A ball that `side` launches and that dies at once.
    void DeadBall(CourtSide& side, Event<Vec3> Ball::*call, Vec3 where) {
        // The launch makes `side` the one that last played the ball, and the event is raised by
        // hand without a real contact. It is raised twice because a ball may bounce or touch
        // again, and the second report must not give another point.
        Ball& ball = *Ball::Instance();
        const Vec3 overOwnHalf(0, 30, 3 * side.SideSign());
        ball.Self().SetPosition(overOwnHalf);
        ball.Launch(*side.Players()[0], side, Flat(overOwnHalf), 0, LaunchType::Pass, 0.0f, 1.0f);
        (ball.*call).Raise(where);
        (ball.*call).Raise(where);
    }

    // The sign is that of the side's own half, so negating it puts the touch one metre into the
    // opponent's.
    void WinPoint(CourtSide& side) { DeadBall(side, &Ball::OnTouchedGround, -side.SideSign() * kForward); }

    void AwaitServe() {
        // The ball gets a parent when it is handed to the server, which marks the end of the
        // transition.
        ASSERT_TRUE(Game().RunUntil([] { return static_cast<bool>(Ball::Instance()->Self().Parent()); }, 5));
    }
};

TEST_F(GameManagerTest, EachDeadBallGivesOnePointAndItsWinnerServes) {
    // Five points are played in one match, so the target must lie out of their reach.
    Configure(R"({"GameConfiguration": {"scoreToWin": 20}})");
    Begin();
    struct Case {
        Event<Vec3> Ball::*call;
        float z;
        bool attackerScores;
        bool slowMotion;
    };
    // The bottom side launches in every case and its half has negative z. A touch beyond the net
    // is its point, and one at exactly 0 still counts against it. A ball outside is lost too, and
    // is the one case without slow motion.
    for (const Case& point : {Case{&Ball::OnTouchedGround, 3, true, true},
                              {&Ball::OnTouchedGround, 0, false, true},
                              {&Ball::OnTouchedNet, -0.2f, false, true},
                              {&Ball::OnTouchedNet, 0.1f, true, true},
                              {&Ball::OnOutside, 8, false, false}}) {
        const auto [won, lost] = Score();
        DeadBall(Referee().BottomSide(), point.call, point.z * kForward);
        // The booleans add as 0 or 1, so exactly one of the two scores goes up.
        EXPECT_EQ(Score(), std::pair(won + point.attackerScores, lost + !point.attackerScores)) << point.z;
        EXPECT_EQ(Time::Scale() < 1.0f, point.slowMotion);
        AwaitServe();
        const CourtSide& server = point.attackerScores ? Referee().BottomSide() : Referee().TopSide();
        EXPECT_TRUE(Ball::Instance()->Self().IsUnder(server.Self()));
        EXPECT_EQ(Screen_HUD::Current().playerScore->Text(), std::to_string(Score().first));
    }
}

TEST_F(GameManagerTest, MatchPointIsCalledOnceForEachSideAndTheLastPointNeedsNoMargin) {
    Configure(R"({"GameConfiguration": {"scoreToWin": 3}})");
    Begin();
    // The scores run 1-0, 2-0, 2-1, 2-2. The banner belongs to the points that bring a side to 2
    // of 3, so it must be gone at 2-1 and return for the other side.
    std::vector<bool> banners;
    for (const bool ours : {true, true, false, false}) {
        WinPoint(ours ? Referee().BottomSide() : Referee().TopSide());
        AwaitServe();
        banners.push_back(Screen_HUD::Current().matchPoint->IsActive());
    }
    EXPECT_THAT(banners, testing::ElementsAre(false, true, false, true));
    // This makes it 2-3, and a lead of one is enough to end the match.
    WinPoint(Referee().TopSide());
    Play("wait 2");
    EXPECT_TRUE(LevelManager::Instance()->HasEnded());
}

TEST_F(GameManagerTest, AWinPaysUpToTheTrophyLimitAndIsSettledOnce) {
    Begin();
    const AnalyticsLog analytics;
    // One below the limit, so the win can add a single trophy whatever the usual reward is.
    Profile().leaguesInternalProgression[2] = League().TrophyLimit() - 1;
    Referee().gameInfos->opponentInfos.elo = Profile().currentElo + 5;
    // A copy and not a reference, since the profile changes in place.
    const GameSaveData before = Profile();

    // The first result settles the match. The failure, the second win and the dead ball after it
    // must change neither the score nor the profile, and the game is reported once.
    LevelManager::Instance()->NotifyLevelCompleted();
    LevelManager::Instance()->NotifyLevelFailed();
    LevelManager::Instance()->NotifyLevelCompleted();
    DeadBall(Referee().TopSide(), &Ball::OnOutside, {9, 0, 0});

    EXPECT_EQ(Score(), std::pair(0, 0));
    EXPECT_EQ(Profile().currentLevel, before.currentLevel + 1);
    EXPECT_EQ(Profile().currentGolds, before.currentGolds + League().CoinReward());
    EXPECT_EQ(Profile().currentTrophies, before.currentTrophies + 1);
    EXPECT_EQ(Profile().currentElo, before.currentElo + 52);
    EXPECT_EQ(Profile().leaguesInternalProgression[2], League().TrophyLimit());
    EXPECT_FALSE(Referee().BottomSide().Input().Enabled() || Referee().TopSide().Input().Enabled());
    EXPECT_EQ(analytics.Named("game_finished").size(), 1u);
    EXPECT_EQ(analytics.Named("AveragePassCount").at(0)["properties"]["player_average"].As<float>(), 0.0f);
}

TEST_F(GameManagerTest, ALossTakesOnlyWhatThereIsAndIsSaved) {
    Begin();
    // With one trophy in the league the loss can take just that one, and the league's progress
    // ends at 0 and not below.
    Profile().lastLeagueTrophies = 1;
    Profile().lastLeagueWinStreak = 2;
    Profile().currentElo = 110;
    const GameSaveData before = Profile();
    LevelManager::Instance()->NotifyLevelFailed();
    // Reloading replaces the profile in memory, so the checks below see what was really written to
    // the save.
    SaveManager::LoadGame();

    EXPECT_EQ(Profile().currentLevel, before.currentLevel);
    EXPECT_EQ(Profile().currentTrophies, before.currentTrophies - 1);
    EXPECT_EQ(Profile().currentElo, 100);
    EXPECT_EQ(Profile().lastLeagueWinStreak, 0);
    EXPECT_EQ(Profile().leaguesInternalProgression[2], 0);
}

TEST_F(GameManagerTest, AnAbsenceCostsPointsButNeverTheMatch) {
    Configure(R"({"GameConfiguration": {"PlayerDisconnect": true, "scoreToWin": 7}})");
    Begin();
    const Log::Capture quiet;
    // The scores are running totals: 10 s cost nothing, 15 s give the opponent 2 points, and 500 s
    // stop at 6, one short of the 7 needed to win. Another minute adds nothing.
    for (const auto& [seconds, score] : {std::pair(10, 0), {15, 2}, {500, 6}, {60, 6}}) {
        Referee().AwardPoints(0);
        // The extra half second keeps the absence clear of the exact threshold.
        Play(fmt::format("pause\nwait {}\nresume", seconds + 0.5));
        EXPECT_EQ(Score(), std::pair(0, score)) << seconds;
        Play("wait 2.4");
    }
    EXPECT_TRUE(Screen_HUD::Current().scoreBoard->IsActive());
    EXPECT_TRUE(Game().RunUntil([] { return Ball::Instance()->IsFlying(); }, 6));
}

TEST_F(GameManagerTest, AnAbsenceDuringATransitionLeadsToOneServe) {
    Configure(R"({"GameConfiguration": {"PlayerDisconnect": true}})");
    Begin();
    const Log::Capture quiet;
    int serves = 0;
    // Subscribed before the point is won, so a serve started by the transition and one started by
    // the return would both be counted.
    GameManager::OnGameNextStep.Subscribe(&Referee(), [&] { ++serves; });
    WinPoint(Referee().BottomSide());
    // The pause falls inside the transition that the point began. The return gives the opponent 3
    // points and must replace the pending serve, not add its own.
    Play("wait 2.5\npause\nwait 20\nresume\nwait 3");
    EXPECT_EQ(Score(), std::pair(1, 3));
    EXPECT_EQ(serves, 1);
}

TEST_F(GameManagerTest, AServeThatAnAbsenceCutsShortIsNotHitInALaterRally) {
    Configure(R"({"GameConfiguration": {"PlayerDisconnect": true}})");
    Begin();
    const Log::Capture quiet;
    CourtSide& ours = Referee().BottomSide();
    WinPoint(ours);
    AwaitServe();
    // The swipe starts the serve, and the points awarded next interrupt it before the ball is hit.
    ours.Input().ForceInput({0, 0, 10}, true);
    Referee().AwardPoints(20);

    VolleyCharacter& server = *ours.Players()[1];
    // Raising the hit by hand shows whether the interrupted serve still listens. If it did, the
    // ball would now be launched as a service.
    server.OnBallHit.Raise(server);
    EXPECT_FALSE(Ball::Instance()->LaunchData()->type == LaunchType::Service);
}

TEST_F(GameManagerTest, NobodyPlaysASpikeThatLeavesAfterThePoint) {
    Configure(R"({"GameConfiguration": {"PlayerDisconnect": true}})");
    Begin();
    const Log::Capture quiet;
    CourtSide& ours = Referee().BottomSide();
    Ball::Instance()->Self().SetPosition({0, 3.5f, -1});
    Ball::Instance()->Smash(*ours.Players()[0], {0, 0, 5}, ours, 12, 0);
    // The point falls right after the spike is ordered. The other side must not open its input for
    // a ball that belongs to a finished rally, even half a second later.
    Referee().AwardPoints(20);
    Play("wait 0.5");
    EXPECT_FALSE(Referee().TopSide().Input().Enabled());
}

}  // namespace
