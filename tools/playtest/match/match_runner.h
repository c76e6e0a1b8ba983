#pragma once

#include <optional>

#include "playtest/driver.h"
#include "playtest/match/bot.h"
#include "playtest/match/match_record.h"

namespace playtest {

// Keeps a bot's finger on the screen for as long as it lives.
class BotSeat : public Tracked {
public:
    explicit BotSeat(Driver& driver);

    void Seat(std::optional<Skill> skill);
    // An idle player counts.
    bool IsTaken() const { return taken_; }

private:
    Driver& driver_;
    std::optional<Bot> bot_;
    bool taken_ = false;
};

// Sets up a match in the profile's highest league, past the menus, and returns when it has started.
void StartMatch(Driver& driver);

// Runs the match that has started to its end. Fails when it has none.
MatchRecord FinishMatch(Driver& driver);

}  // namespace playtest
