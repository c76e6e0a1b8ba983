/*
 * Makes a player of a given league in two halves, around the game's boot. Before it, the profile
 * gets the level, rating, trophies and gold that go with the league. Then frames run until there
 * is a DeckManager, which dressing the characters needs. The cards are those of the league's
 * opponents, and the skins in the profile are read off the selected cards, so they are set last.
 */
#include "playtest/league_start.h"

#include "content/catalogue/catalogue.h"
#include "playtest/driver.h"
#include "playtest/profile_access.h"
#include "progression/deck/deck_manager.h"
#include "progression/leagues/leagues_manager.h"
#include "progression/matchmaking/opponent_deck.h"

namespace playtest {
namespace {

constexpr int kWinsForEachLeague = 10;
constexpr int kRatingForEachLeague = 100;
constexpr double kWinsWorthOfGold = 10.0;
constexpr int kSpareCopies = 3;
constexpr double kBootSeconds = 1.0;

void ReachLeague(GameSaveData& profile, int league) {
    const int64_t now = WallClock::Now().time_since_epoch().count();
    profile.SkipFirstTutorials();
    profile.consumablesTutorialDone = true;
    profile.playerName = "Tester";
    profile.finishEquipTutorialTimestamp = profile.lastLeagueUnlockTimestamp = now;

    // Leagues 0 and 1 both count as none won. League 3 counts two, which adds 20 levels and 200
    // rating points.
    const int leaguesWon = std::max(league - 1, 0);
    // The 1 matters: CurrentLeague in match_runner.cpp goes by the league number only when the
    // level is above kMinLevelToUnlockLeagues, and takes league 0 otherwise.
    profile.currentLevel = kMinLevelToUnlockLeagues + 1 + kWinsForEachLeague * leaguesWon;
    profile.currentElo = GameSaveData().currentElo + kRatingForEachLeague * leaguesWon;
    profile.lastLeagueNumber = league;
    profile.lastLeagueTrophies = 0;
    profile.leagueActivated = true;
    profile.leagueUnlocked = false;
    profile.currentTrophies = LeaguesManager::GetMinimumTrophiesToParticipate(league);
    profile.currentGolds = RoundToInt(LeaguesManager::GetCoinReward(league) * kWinsWorthOfGold);
}

// What the league's opponents wear is what is typical of it.
void WearTypicalCards(DeckManager& deck, int league) {
    const OpponentDeck typical(league);
    for (const auto& [cardClass, cards] : typical.Deck()) {
        for (int slot = 0; slot < kCharacterSlots; ++slot) {
            if (!cards[slot].Config) continue;
            const DeckCardInstance card = deck.GetCardInstance(cards[slot].Config->ID).value();
            card.SetLevel(cards[slot].Level);
            card.Save->SetAmount(kSpareCopies);
            card.Save->SetWasSeenInInventory(true);
            // A card that is already selected goes to a further slot only if several characters
            // may use it.
            if (!card.IsSelected() || card.Config->CanBeUsedByMultipleCharacters) card.ForceSelect(slot);
        }
    }
}

// The menu's players do this as cards are equipped, but they are not there yet.
void LookAsTheCardsSay(const DeckManager& deck, GameSaveData& profile) {
    for (int slot = 0; slot < kCharacterSlots; ++slot) {
        profile.currentSkinModelNames[slot] = deck.GetSelectedCardOfType(CardClass::Character, slot)->ID;
        profile.currentSkinHatNames[slot] = deck.GetSelectedCardOfType(CardClass::Hat, slot)->Name;
        profile.currentSkinOutfitNames[slot] = deck.GetSelectedCardOfType(CardClass::Outfit, slot)->Name;
    }
}

}  // namespace

void StartAtLeague(Driver& driver, int league) {
    // Leagues count from 0, so a catalogue of 5 ends at league 4.
    const int last = static_cast<int>(Catalogue::Get().leagues.size()) - 1;
    if (league < 0 || league > last) throw Failure(fmt::format("--league: the leagues go from 0 to {}", last));
    // This comes before the first frame, so that EditProfile also saves the change and the game
    // boots from it.
    EditProfile([league](GameSaveData& profile) { ReachLeague(profile, league); });

    const auto hasDeck = [] { return static_cast<bool>(DeckManager::Instance()); };
    if (!driver.RunUntil(hasDeck, kBootSeconds)) throw Failure("the game did not boot");
    WearTypicalCards(*DeckManager::Instance(), league);
    EditProfile([](GameSaveData& profile) { LookAsTheCardsSay(*DeckManager::Instance(), profile); });
}

}  // namespace playtest
