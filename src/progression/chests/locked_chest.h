#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "kit/save/timer_class.h"

struct ChestConfig;
struct ChestGeneralInfo;

// A chest that waits in a slot of the profile.
class LockedChest {
public:
    enum class OpenState { LOCKED, OPENING, UNLOCKED };

    explicit LockedChest(std::string chestID) : ChestID(std::move(chestID)) {}
    virtual ~LockedChest() = default;

    std::string ChestID;
    // When the countdown ends; none until it starts. Mutable because a timer loads itself at its first reading.
    mutable std::optional<TimerClass> _timer;
    bool HasAlreadyWatchedRV = false;

    // Both are null, with an error in the log, when the ID names no chest.
    const ChestConfig* Chest() const;
    const ChestGeneralInfo* GeneralInfo() const;

    OpenState GetOpenState() const;
    // The full wait before the countdown starts; never negative.
    std::chrono::milliseconds GetTimeLeft() const;
    int GetGemCostToOpen() const;

    // Starts the full wait anew.
    void StartTimer();
    // Only while it counts down.
    void ReduceTimerDuration(std::chrono::milliseconds span);

    // The same kind, and the same timer or none.
    bool Equals(const LockedChest& other) const;

private:
    std::chrono::minutes FullWait() const;
};

// The chest that refills by itself.
class FreeChest final : public LockedChest {
public:
    using LockedChest::LockedChest;
    explicit FreeChest(const LockedChest& stored) : LockedChest(stored) {}

    bool IsOpening = false;
};
