/*
 * Checks the ladder of nine leagues, how trophies and win streaks move a player up it, and the
 * settings that make computer opponents harder. Trophies go in through App, and the outcome is
 * read from the profile and LeaguesManager. The last tests use a DifficultySettings of their own
 * and need no league.
 */
#include "progression/leagues/leagues_manager.h"
#include "support/progression_test.h"

namespace {

using testing::ElementsAre;

class LeaguesTest : public ProgressionTest {
protected:
    static LeaguesManager& Leagues() { return *LeaguesManager::Instance(); }

    // Takes a pointer to a member function, so one loop can read any of the int getters of
    // LeagueInfo.
    static std::vector<int> OfEachLeague(int (LeagueInfo::*number)() const) {
        std::vector<int> numbers;
        for (const LeagueInfo& league : Leagues().AllLeagues()) numbers.push_back((league.*number)());
        return numbers;
    }
};

TEST_F(LeaguesTest, TheLadderHasTheseNumbers) {
    EXPECT_THAT(OfEachLeague(&LeagueInfo::Cost), ElementsAre(0, 0, 150, 450, 1250, 3750, 10000, 30000, 75000));
    EXPECT_THAT(OfEachLeague(&LeagueInfo::TrophyLoss), ElementsAre(0, 7, 10, 14, 18, 21, 24, 28, 32));
    EXPECT_THAT(OfEachLeague(&LeagueInfo::TrophyCountToParticipate),
                ElementsAre(0, 0, 50, 200, 400, 750, 1250, 2000, 3000));
    EXPECT_EQ(LeaguesManager::GetCoinReward(12), 150000);
}

TEST_F(LeaguesTest, AFreshProfileHasTheFirstUnlockWaitingToBeShown) {
    EXPECT_EQ(Profile().lastLeagueNumber, 1);
    EXPECT_TRUE(Profile().leagueUnlocked);
    // While leagueUnlocked is set, this stays one below lastLeagueNumber: 1 - 1 = 0.
    EXPECT_EQ(Leagues().GetLastLeagueUnlocked(), 0);
    EXPECT_THAT(Profile().leaguesInternalProgression, testing::SizeIs(9));
}

TEST_F(LeaguesTest, ReachingTheObjectivePromotesOnceAndLasts) {
    Profile().lastLeagueWinStreak = 4;
    App::Instance()->AddTrophies(49);
    // League 2 asks for 50 trophies, so 49 give 49 / 50 = 0.98 and no promotion yet.
    EXPECT_FLOAT_EQ(Leagues().CurrentLeagueProgress()->progress, 0.98f);
    App::Instance()->AddTrophies(10);
    const Moment unlocked = WallClock::Now();
    Boot();
    EXPECT_EQ(Profile().lastLeagueNumber, 2);
    // 49 + 10 = 59 passes the 50 needed, and the 9 left over are not carried into the new league.
    EXPECT_EQ(Profile().lastLeagueTrophies, 0);
    EXPECT_EQ(Profile().lastLeagueWinStreak, 0);
    EXPECT_EQ(Leagues().GetLastLeagueUnlockTime(), unlocked);
}

TEST_F(LeaguesTest, TheLastLeagueNeverCompletes) {
    Profile().lastLeagueNumber = 8;
    // A promotion would clear the streak and set leagueUnlocked, so both start at values that
    // would show it.
    Profile().lastLeagueWinStreak = 4;
    Profile().leagueUnlocked = false;
    App::Instance()->AddTrophies(5000);
    EXPECT_EQ(Profile().lastLeagueNumber, 8);
    EXPECT_EQ(Profile().lastLeagueWinStreak, 4);
    EXPECT_FALSE(Profile().leagueUnlocked);
}

TEST_F(LeaguesTest, AStreakBringsTheNextLeaguesDifficulty) {
    // Two wins change nothing, three give league 4 the settings of league 5, and league 8 has none
    // above it to borrow.
    EXPECT_EQ(LeaguesManager::GetDifficulty(4, 2), LeaguesManager::GetDifficulty(4));
    EXPECT_EQ(LeaguesManager::GetDifficulty(4, 3), LeaguesManager::GetDifficulty(5));
    EXPECT_EQ(LeaguesManager::GetDifficulty(8, 3), LeaguesManager::GetDifficulty(8));

    Boot(R"({"LeaguesConfiguration": {"perLeagueStreakReset": false}})");
    Leagues().AllLeagues()[1].winStreak = 6;
    EXPECT_FALSE(Leagues().IsWinStreak(1, 5));
    App::Instance()->AddTrophies(50);
    // With the reset switched off, the promotion leaves the streak at 5, one below the 6 set for
    // league 1, and not at 0.
    EXPECT_EQ(Profile().lastLeagueWinStreak, 5);
}

TEST_F(LeaguesTest, TheComputersChancesDecayToTheirFloors) {
    DifficultySettings settings;
    settings.distanceBonusRange = {0.0f, 0.2f};
    EXPECT_FLOAT_EQ(settings.GetReceiveChance(2, true, 4.0f), 0.6f);
    EXPECT_FLOAT_EQ(settings.GetReceiveChance(9, false, 1.0f), 0.5f);
    // The result is not cut to 1, so a chance of 1.5 is valid here.
    EXPECT_FLOAT_EQ(settings.GetPassChance(0), 1.5f);
    EXPECT_FLOAT_EQ(settings.GetFastSpikeReceiveChance(3), 0.0f);
}

TEST_F(LeaguesTest, RandomStatsShareOneBudget) {
    DifficultySettings settings;
    settings.statsRange = {2, 10};
    for (int i = 0; i < 200; ++i) {
        const auto stats = settings.GetRandomStats(3);
        ASSERT_THAT(stats, ElementsAre(testing::Le(6), testing::Ge(2), testing::Ge(2)));
        // Each stat has at least 2, and 6 more points are shared out, 12 in all. If the first
        // takes its limit of 6, the others split the remaining 6, such as 2 and 4.
        ASSERT_EQ(stats[0] + stats[1] + stats[2], 3 * 2 + 6);
    }
}

}  // namespace
