#pragma once

#include <string>

#include "kit/singleton.h"

namespace VARNOKGameKit {

// Marks the start of a level and its one end, for everyone who cares.
class LevelManager : public Singleton<LevelManager> {
public:
    std::string _victorySoundString = "Victory";
    bool _sandFX_Active = true;

    Event<> OnLevelStart;
    static inline Event<> OnLevelCompleted;  // before the profile's level goes up
    static inline Event<> OnLevelFailed;

    const std::string& VictorySoundString() const { return _victorySoundString; }
    bool SandFX_Active() const { return _sandFX_Active; }
    bool HasEnded() const { return ended_; }

    void StartCurrentLevel();
    // Only the first of these counts.
    void NotifyLevelCompleted();
    void NotifyLevelFailed();

private:
    bool ended_ = false;
};

}  // namespace VARNOKGameKit
