#pragma once

#include <functional>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "playtest/arguments.h"
#include "playtest/driver.h"
#include "playtest/match/match_runner.h"

namespace playtest {

// The fields that a command adds to {"ok": true}.
using Answer = nlohmann::ordered_json;

// No command runs the game for longer than this.
inline constexpr double kLongestSeconds = 1e6;

struct CommandTable {
    // A command fails by throwing Failure. One that keeps state between calls captures it.
    using Command = std::function<void(Driver&, Arguments&, Answer&)>;

    void Add(const std::string& name, Command command) { byName.emplace(name, std::move(command)); }

    Driver& driver;
    std::map<std::string, Command> byName;
    BotSeat botSeat{driver};
};

// One for each file of this folder; the interpreter calls them all.
void AddTimeCommands(CommandTable& table);
void AddInputCommands(CommandTable& table);
void AddWorldCommands(CommandTable& table);
void AddStateCommands(CommandTable& table);
void AddCaptureCommands(CommandTable& table);
void AddMatchCommands(CommandTable& table);
void AddCareerCommand(CommandTable& table);
void AddMonkeyCommand(CommandTable& table);

}  // namespace playtest
