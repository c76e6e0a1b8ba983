#pragma once

#include <cstdint>
#include <string>

#include "engine/core/wall_clock.h"
#include "kit/prelude.h"

// A moment kept in the preference store under "TIMER_SAVE_" and an id.
class TimerClass {
public:
    TimerClass() = default;
    // Loads the stored moment.
    explicit TimerClass(std::string id);
    // Stores this moment.
    TimerClass(std::string id, Moment moment);

    // A GUID in text form that no stored timer has.
    static std::string NewID();

    // The first day of year 1, with an error in the log, when nothing is stored.
    Moment Timer();
    void SetTimer(Moment moment);

    void Load();
    void Save() const;

    std::string ID;
    // A UTC file time: ticks of 100 ns since 1601. Zero until loaded.
    int64_t TimerSave = 0;
};
