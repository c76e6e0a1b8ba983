/*
 * Checks the opponents that matchmaking produces, from their decks, trophies and stats to their
 * names, and the events sent out during a search. FindOpponent selects a league, runs the search
 * and returns a reference into the shared GameInfos, so the next search overwrites what an earlier
 * result shows. ExpectFitsSeason holds a deck against the limits of one season and adds up its
 * stats again to compare them.
 */
#include "app/config/remote_config_loader.h"
#include "progression/deck/deck_manager.h"
#include "progression/leagues/leagues_manager.h"
#include "progression/matchmaking/matchmaking_manager.h"
#include "progression/matchmaking/opponent_deck.h"
#include "progression/matchmaking/random_pseudo_generator.h"
#include "support/progression_test.h"

namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::Ge;
using testing::Le;
using testing::Lt;

class MatchmakingTest : public ProgressionTest {
protected:
    static GameInfos& Match() { return App::Instance()->GameInfo(); }

    static const OpponentInfos& FindOpponent(int league) {
        Match().currentLeagueSelected = LeaguesManager::Instance()->AllLeagues()[league];
        MatchmakingManager::Instance()->StartMatchmaking(*Match().currentLeagueSelected);
        return Match().opponentInfos;
    }

    // Returned by reference, so searches made after the call still appear in what the test holds.
    std::vector<float>& ListenForSearches() {
        MatchmakingManager::OnSearchStarted.Subscribe(&listener,
                                                      [this](float seconds) { searches_.push_back(seconds); });
        return searches_;
    }

private:
    std::vector<float> searches_;
};

void ExpectFitsSeason(const OpponentDeck& deck, int season) {
    // The limits come from a default configuration and not from the loaded one, so changes a test
    // makes in RemoteConfigLoader do not move them.
    const LeaguesConfiguration leagues;
    DeckStats sum;
    for (const auto& [cardClass, slots] : deck.Deck()) {
        for (int slot = 0; const auto& [card, level] : slots) {
            ASSERT_TRUE(card);
            EXPECT_THAT(level,
                        AllOf(Ge(leagues.minOpponentCardsLevels[season]), Le(leagues.maxOpponentCardsLevels[season])));
            EXPECT_LE(card->SeasonRequired(), season) << card->ID;
            EXPECT_LE(OpponentDeck::GetCardStartLevel(*card), level) << card->ID;
            sum.AddCard(*card, level, slot++);
        }
        // Both characters may wear the same card only if its config allows sharing.
        EXPECT_TRUE(slots[0].Config != slots[1].Config || slots[0].Config->CanBeUsedByMultipleCharacters);
    }
    EXPECT_EQ(deck.Stats, sum);
}

TEST_F(MatchmakingTest, OpponentDecksFitTheirSeason) {
    // i % 9 goes through seasons 0 to 8 a hundred times each. An ASSERT in ExpectFitsSeason leaves
    // that function alone, so HasFailure is what stops the loop.
    for (int i = 0; i < 900 && !HasFailure(); ++i) ExpectFitsSeason(OpponentDeck(i % 9), i % 9);
}

TEST_F(MatchmakingTest, TheSecondCharacterFallsBackOnTheStarterWhenOnlyOneHatFits) {
    DeckManager& deck = *DeckManager::Instance();
    // Two hats remain. The first character takes the cap, which leaves the second with the
    // starter; the erased outfit class has to give no card at all.
    deck.GlobalConfig->ConfigsTypeDic[CardClass::Hat] = {deck.GetCardConfig("sweatband"), deck.GetCardConfig("cap")};
    deck.GlobalConfig->ConfigsTypeDic.erase(CardClass::Outfit);
    const OpponentDeck opponent(8);
    EXPECT_EQ(opponent.GetDeckCard(CardClass::Hat, 0)->ID, "cap");
    EXPECT_EQ(opponent.GetDeckCard(CardClass::Hat, 1)->ID, "sweatband");
    EXPECT_FALSE(opponent.GetDeckCard(CardClass::Outfit, 0));
}

TEST_F(MatchmakingTest, ALeagueOpponentStandsInTheLeagueAndSometimesBringsStrongerCards) {
    const auto& searches = ListenForSearches();
    Profile().currentLevel = 400;
    Profile().currentTrophies = 120;
    // Raises the lowest card level of season 3, so that a level 4 hat on an opponent from league 2
    // marks a deck drawn one season up.
    RemoteConfigLoader::LeaguesConfiguration->minOpponentCardsLevels[3] = 4;
    int stronger = 0;
    for (int i = 0; i < 2000; ++i) {
        const OpponentInfos& opponent = FindOpponent(2);
        // League 2 starts at 50 trophies and league 3 at 200, so 199 is the highest that fits.
        ASSERT_THAT(opponent.trophies, AllOf(Ge(50), Lt(200)));
        ASSERT_THAT(opponent.elo - 100,
                    AllOf(Ge(0), Lt(MatchmakingManager::Instance()->maxEloDifferencePerLevel.back())));
        stronger += opponent.opponentDeck->Deck().at(CardClass::Hat)[0].Level == 4;
    }
    // About 15 in 100 opponents are expected to be stronger, 2000 * 0.15 = 300, with 60 either way
    // left to chance.
    EXPECT_NEAR(stronger, 300, 60);
    EXPECT_EQ(Match().playerTrophyBeforeMatch, 120);
    EXPECT_THAT(searches, AllOf(testing::SizeIs(2000), testing::Each(2.0f)));

    Profile().currentLevel = 4;
    // At level 4 the deck is still held to season 0, although league 8 was selected.
    ExpectFitsSeason(*FindOpponent(8).opponentDeck, 0);
}

TEST_F(MatchmakingTest, TheFirstMatchesAreAgainstTheCoachUnlessBotsAreOff) {
    const auto& searches = ListenForSearches();
    int coachMatches = 0;
    MatchmakingManager::OnCoachMatchReady.Subscribe(&listener, [&] { ++coachMatches; });
    MatchmakingManager::Instance()->StartTutorialMatchmaking();
    EXPECT_EQ(Match().opponentInfos.name, "Coach");
    EXPECT_EQ(Match().opponentInfos.trophies, 0);
    EXPECT_EQ(Match().opponentInfos.difficultySettings, MatchmakingManager::Instance()->BaseDifficulty());

    Boot(R"({"GameConfiguration": {"preLeagueBotsEnabled": false, "RandomDelayOnMatchmaking": true}})");
    MatchmakingManager::Instance()->StartTutorialMatchmaking();
    const Vec2 times = MatchmakingManager::Instance()->randomTimes;
    EXPECT_NE(Match().opponentInfos.name, "Coach");
    // A single entry, because the coach's match announced no search, while the listener subscribed
    // before Boot still hears the second one. The time must differ from the fixed 2 seconds used
    // without the random delay.
    EXPECT_THAT(searches, ElementsAre(AllOf(Ge(times.x), Le(times.y), testing::Ne(2.0f))));
    EXPECT_EQ(coachMatches, 1);
}

TEST_F(MatchmakingTest, WithoutTheMetaGameBothSidesHaveThreeCappedStats) {
    Boot(R"({"GameConfiguration": {"metaEnabled": false, "staminaEnabled": false}})");
    Profile().strengthUpgradeLevel = 500;
    Profile().speedUpgradeLevel = 2;
    const OpponentInfos& opponent = FindOpponent(6);
    EXPECT_THAT(opponent.opponentStats, ElementsAre(Ge(1), Ge(1), 0));
    EXPECT_FALSE(opponent.opponentDeck);
    // Strength 500 is cut to the cap of league 6, speed 2 passes unchanged, and the third stat is
    // 0 with stamina switched off.
    EXPECT_THAT(Match().playerStats, ElementsAre(LeaguesManager::GetDifficulty(6)->statCap, 2, 0));
}

TEST_F(MatchmakingTest, NamesAreTrimmedAndNeverEmpty) {
    auto& names = Spawn<RandomPseudoGenerator>();
    // The space inside a name stays, spaces and carriage returns around it go, and a line holding
    // nothing but white space gives no name.
    names.usernames = "\n  Salty Crab \r\n\t\r\nzoe_7\n\n";
    names.LoadPseudoList();
    EXPECT_THAT(names.usernamesList, ElementsAre("Salty Crab", "zoe_7"));
}

}  // namespace
