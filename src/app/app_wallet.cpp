/*
 * Changes the balances of the running profile and announces each change. The public methods pick a
 * direction, a shared step applies it to the balance, and events follow once the new value is in
 * place, so listeners can read it from the profile. An amount of 0 stops before any of that.
 * Nothing is saved here.
 */
#include "app/app.h"
#include "kit/save/save_manager.h"
#include "kit/util/saturating.h"
#include "progression/leagues/leagues_manager.h"
#include "progression/shop/shop_events.h"

namespace Volley {

void App::AddGolds(int amount) { ChangeGolds(amount, Direction::Gain); }
void App::RemoveGolds(int amount) { ChangeGolds(amount, Direction::Loss); }
void App::AddGems(int amount) { ChangeGems(amount, Direction::Gain); }
void App::RemoveGems(int amount) { ChangeGems(amount, Direction::Loss); }
void App::AddStaminaConsumable(int amount) { ChangeStaminaConsumables(amount, Direction::Gain); }
void App::RemoveStaminaConsumable(int amount) { ChangeStaminaConsumables(amount, Direction::Loss); }

void App::AddTrophies(int amount) {
    GameSaveData& save = *SaveManager::currentSave;
    if (!Change(save.currentTrophies, amount, Direction::Gain)) return;
    // Trophies are counted twice, in the overall total and in that of the last league reached.
    save.lastLeagueTrophies = SaturatedSum(save.lastLeagueTrophies, amount);
    // League progress is brought up to date before listeners hear of the change.
    leaguesManager->UpdateProgress(save.currentTrophies);
    OnTrophyValueChanged.Raise(amount);
}

void App::RemoveTrophies(int amount) {
    GameSaveData& save = *SaveManager::currentSave;
    if (!Change(save.currentTrophies, amount, Direction::Loss)) return;
    // A loss touches the last league's count only while that league is the selected one: with
    // league 3 selected and league 4 the last reached, only the overall total falls.
    if (_gameInfos.currentLeagueSelected->SeasonNumber == save.lastLeagueNumber) {
        // Widened before the negation, because the smallest int has no positive counterpart.
        save.lastLeagueTrophies = SaturatedSum(save.lastLeagueTrophies, -int64_t{amount});
    }
    OnTrophyValueChanged.Raise(amount);
}

void App::ChangeGolds(int amount, Direction direction) {
    if (!Change(SaveManager::currentSave->currentGolds, amount, direction)) return;
    OnGoldValueChanged.Raise(amount);
    ShopEvents::OnMoneyUpdated.Raise();
}

void App::ChangeGems(int amount, Direction direction) {
    if (!Change(SaveManager::currentSave->currentGems, amount, direction)) return;
    OnGemValueChanged.Raise(amount);
    ShopEvents::OnGemsUpdated.Raise();
}

void App::ChangeStaminaConsumables(int amount, Direction direction) {
    if (!Change(SaveManager::currentSave->staminaConsumableCount, amount, direction)) return;
    OnStaminaConsumableValueChanged.Raise(amount);
}

// False when there is nothing to announce.
bool App::Change(int& balance, int amount, Direction direction) {
    if (amount == 0) return false;
    // The direction is 1 or -1, so losing 50 passes -50, multiplied in 64 bits. From a balance of
    // 30 this leaves 0, yet the event still carries 50.
    balance = ChangedBalance(balance, amount * static_cast<int64_t>(direction));
    return true;
}

}  // namespace Volley
