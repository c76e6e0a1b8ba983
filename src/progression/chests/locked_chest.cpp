/*
 * Works out a waiting chest's state from its optional timer: none means locked, an end still ahead
 * means opening, and a reached end means unlocked. No state is stored, so a chest unlocks by the
 * clock alone. The wait comes from the chest's rarity through the current configuration.
 */
#include "progression/chests/locked_chest.h"

#include "progression/chests/chests_manager.h"

using namespace std::chrono;

const ChestConfig* LockedChest::Chest() const { return ChestsManager::Instance()->GetChestConfigFromID(ChestID); }

const ChestGeneralInfo* LockedChest::GeneralInfo() const {
    const ChestConfig* chest = Chest();
    return chest ? ChestsManager::Instance()->Config().GetChestInfo(chest->rarity) : nullptr;
}

LockedChest::OpenState LockedChest::GetOpenState() const {
    if (!_timer) return OpenState::LOCKED;
    return _timer->Timer() <= WallClock::Now() ? OpenState::UNLOCKED : OpenState::OPENING;
}

milliseconds LockedChest::GetTimeLeft() const {
    // A chest not yet started reports its whole wait, so its gem price covers all of it.
    return _timer ? std::max(_timer->Timer() - WallClock::Now(), 0ms) : FullWait();
}

int LockedChest::GetGemCostToOpen() const {
    constexpr float kGemsPerMinute = 0.15f;
    const auto minutesLeft = static_cast<float>(duration<double, minutes::period>(GetTimeLeft()).count());
    // 60 minutes cost 9 gems; the price never drops below 1, even when no time is left.
    return RoundToInt(std::max(minutesLeft * kGemsPerMinute, 1.0f));
}

// Starting again replaces a running timer and gives it a new ID, which Equals compares.
void LockedChest::StartTimer() { _timer.emplace(TimerClass::NewID(), WallClock::Now() + FullWait()); }

void LockedChest::ReduceTimerDuration(milliseconds span) {
    // A span longer than the time left moves the end into the past, which unlocks the chest.
    if (GetOpenState() == OpenState::OPENING) _timer->SetTimer(_timer->Timer() - span);
}

bool LockedChest::Equals(const LockedChest& other) const {
    // Either both timers share an ID or neither chest has one; a started chest never equals an
    // unstarted one.
    const bool sameTimer = _timer && other._timer ? _timer->ID == other._timer->ID : !_timer && !other._timer;
    return ChestID == other.ChestID && sameTimer;
}

minutes LockedChest::FullWait() const {
    const ChestGeneralInfo* info = GeneralInfo();
    // Without chest details the wait is 0, so such a chest is unlocked as soon as it starts.
    return minutes(info ? info->minutesToUnlock() : 0);
}
