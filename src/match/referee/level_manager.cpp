/*
 * Announces a level's start and its single end, first to event listeners and then to the
 * GameManager if one exists. Both end calls share ended_, which never goes back to false, so a win
 * after a loss raises no event and leaves the save alone.
 */
#include "match/referee/level_manager.h"

#include "kit/feedback/haptic_manager.h"
#include "kit/save/save_manager.h"
#include "match/referee/game_manager.h"

namespace VARNOKGameKit {

void LevelManager::StartCurrentLevel() {
    Log::Info("level start");
    OnLevelStart.Raise();
    if (const auto referee = GameManager::Instance()) referee->OnLevelStarted();
}

void LevelManager::NotifyLevelCompleted() {
    if (std::exchange(ended_, true)) return;
    if (const auto haptics = HapticManager::Instance()) haptics->PlaySuccessHaptic();
    OnLevelCompleted.Raise();
    // The referee, called next, already finds the following level in the save.
    ++SaveManager::currentSave->currentLevel;
    if (const auto referee = GameManager::Instance()) referee->OnLevelCompleted();
}

void LevelManager::NotifyLevelFailed() {
    if (std::exchange(ended_, true)) return;
    if (const auto haptics = HapticManager::Instance()) haptics->PlayFailHaptic();
    OnLevelFailed.Raise();
    if (const auto referee = GameManager::Instance()) referee->OnLevelFailed();
}

}  // namespace VARNOKGameKit
