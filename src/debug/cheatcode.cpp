/*
 * Shortcuts that change the profile, hand out chests, equip the deck or end a match at once. They
 * act through the game's singleton managers, mostly without checking that these exist, so they
 * belong to a running app with a loaded save. Currency, trophy and tutorial resets write to the
 * current save or through App and then call SaveGame. The two match-ending calls share one guard
 * and aim the victory camera before they report the result.
 */
#include "debug/cheatcode.h"

#include "app/app.h"
#include "engine/input/input.h"
#include "kit/camera/camera_manager.h"
#include "kit/save/save_manager.h"
#include "match/court/court_side.h"
#include "match/player/volley_character.h"
#include "match/referee/game_manager.h"
#include "match/referee/level_manager.h"
#include "menus/tutorial/ui_tutorial_manager.h"
#include "progression/chests/chests_manager.h"
#include "progression/deck/deck_manager.h"
#include "progression/leagues/leagues_manager.h"
#include "progression/matchmaking/opponent_deck.h"

namespace VARNOKGameKit {
namespace {

constexpr int kGoldGift = 10'000;
constexpr int kGemGift = 1000;
constexpr double kSimulatedShareOfGold = 0.5;

// The checks run left to right: without a GameManager nothing after it is touched. LevelManager is
// dereferenced unchecked, so it has to exist whenever a game is playing.
bool IsMatchRunning() {
    return GameManager::Instance() && GameManager::Instance()->IsGamePlaying && !LevelManager::Instance()->HasEnded();
}

// The winning side must have at least two players, since both are read by index.
void PointVictoryCameraAt(const CourtSide& winners) {
    CameraManager::Instance()->InitVictoryCamera(winners.Players()[0]->Self(), winners.Players()[1]->Self());
}

}  // namespace

void Cheatcode::OpenDefaultLootbox() {
    ChestsManager::Instance()->OpenDefaultChest([] { Log::Info("Default Chest Opened"); });
}

void Cheatcode::AddRandomTimedChest() { ChestsManager::Instance()->CollectRandomTimerChest(); }

void Cheatcode::ClearAllRandomTimedChests() { ChestsManager::Instance()->ClearAllRandomTimerChests(); }

void Cheatcode::AddMoney() {
    App::Instance()->AddGolds(kGoldGift);
    SaveManager::SaveGame();
}

void Cheatcode::AddGem() {
    App::Instance()->AddGems(kGemGift);
    SaveManager::SaveGame();
}

void Cheatcode::AddTrophies(int count) {
    App::Instance()->AddTrophies(count);
    SaveManager::SaveGame();
}

void Cheatcode::ResetConsumabeTutorial() {
    SaveManager::currentSave->consumablesTutorialDone = false;
    SaveManager::currentSave->staminaConsumableCount = 0;
    SaveManager::SaveGame();
}

void Cheatcode::StartConsumableTutorial() {
    if (const auto guide = UITutorialManager::Instance()) guide->StartConsumablesTutorial();
}

void Cheatcode::SimulateVictory() {
    GameSaveData& profile = *SaveManager::currentSave;
    ++profile.currentLevel;
    const LeagueInfo& league = LeaguesManager::Instance()->GetLastUnlockedLeagueInfo();
    App::Instance()->AddGolds(RoundToInt(league.CoinReward() * kSimulatedShareOfGold));

    // A reference into the save, so the assignment at the end of the method changes the profile
    // directly. The league must already have an entry, as at() does not create one.
    int& progress = profile.leaguesInternalProgression.at(profile.lastLeagueNumber);
    const int room = std::max(league.TrophyLimit() - progress, 0);
    // With the limit on, the gain stops at the league's cap: at 90 of 100 with a reward of 30,
    // room is 10 and 10 trophies are given. With it off, all 30 go to the player.
    const int trophies = LeaguesManager::Instance()->TrophyLimitEnabled() ? std::min(league.TrophyReward(), room)
                                                                          : league.TrophyReward();
    App::Instance()->AddTrophies(trophies);

    if (ChestsManager::Instance()->ChestAvailable()) {
        ChestsManager::UpdateChestSlots();
        ChestsManager::Instance()->CollectVictoryTimerChest();
    }
    // The league's own progress is capped whether or not the limit is enabled: 90 + 30 still ends
    // at 100.
    progress = std::max(std::min(progress + trophies, league.TrophyLimit()), 0);
}

void Cheatcode::GetEquipmentFromLeague(int leagueIndex) {
    const int lastLeague = static_cast<int>(LeaguesManager::Instance()->AllLeagues().size()) - 1;
    // An index out of range goes to the nearest league: with five leagues, 8 becomes 4 and -1
    // becomes 0. There must be at least one league, or the bounds of the clamp would cross.
    const OpponentDeck model(std::clamp(leagueIndex, 0, lastLeague));
    DeckManager& deck = *DeckManager::Instance();
    for (const auto& [cardClass, cards] : model.Deck()) {
        // Every card of the model deck gets its level, but only the first kCharacterSlots cards of
        // each class are selected, one per slot. Each class therefore needs at least that many
        // cards.
        for (const auto& card : cards) deck.GetCardInstance(card.Config->ID)->SetLevel(card.Level);
        for (int slot = 0; slot < kCharacterSlots; ++slot) deck.ForceSelect(cardClass, cards[slot].Config->ID, slot);
    }
    deck.Stats = model.Stats;
}

void Cheatcode::ForceWin() {
    if (!IsMatchRunning()) return;
    // A win belongs to the bottom side and a loss to the top side, which is where ForceLoose
    // points the camera.
    PointVictoryCameraAt(GameManager::Instance()->BottomSide());
    LevelManager::Instance()->NotifyLevelCompleted();
}

void Cheatcode::ForceLoose() {
    if (!IsMatchRunning()) return;
    PointVictoryCameraAt(GameManager::Instance()->TopSide());
    LevelManager::Instance()->NotifyLevelFailed();
}

void Cheatcode::OnFrame() {
    if (Input::KeyPressed(Key::E)) ForceWin();
    if (Input::KeyPressed(Key::F)) ForceLoose();
}

void Cheatcode::Open(const std::string& chestID, TransactionPlacement placement) {
    ChestsManager& chests = *ChestsManager::Instance();
    // An unknown ID opens nothing. The result of opening is dropped on purpose.
    if (const ChestConfig* chest = chests.GetChestConfigFromID(chestID))
        std::ignore = chests.OpenChest(*chest, placement);
}

}  // namespace VARNOKGameKit
