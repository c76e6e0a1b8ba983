/*
 * Runs a playtest session from the command line. main reads the options, builds a driver whose
 * clock starts at the moment given, takes the player to a league if one was named, and then
 * answers the commands on standard input, a line of JSON for each, until the input ends or a quit
 * signal comes. The exit code tells a failed command, 1, from an error that ended the program, 2.
 */
#include <cstdlib>
#include <iostream>

#include "engine/core/log.h"
#include "engine/core/parse_number.h"
#include "engine/host/options.h"
#include "engine/host/quit_signal.h"
#include "playtest/driver.h"
#include "playtest/interpreter.h"
#include "playtest/league_start.h"
#include "playtest/timestamp.h"

namespace {

using namespace engine;

constexpr int kCommandFailed = 1;
constexpr int kCouldNotStart = 2;

Moment StartingMoment(const std::string& text) {
    if (text.empty()) return playtest::kDefaultNow;
    if (const auto moment = playtest::ParseTimestamp(text)) return *moment;
    throw StartupError(fmt::format("--now: \"{}\" is not a moment like 2030-01-01T12:00:00Z", text));
}

int LeagueNumber(const std::string& text) {
    // Only the form is checked here; whether there is such a league is for StartAtLeague to say.
    if (const auto number = ParseNumber<int>(text)) return *number;
    throw StartupError(fmt::format("--league: \"{}\" is not a whole number", text));
}

bool IsBlankOrComment(const std::string& line) {
    // The carriage return counts as blank, so that an empty line with a Windows ending is skipped
    // too.
    const size_t first = line.find_first_not_of(" \t\r");
    return first == std::string::npos || line[first] == '#';
}

// True when every command succeeded.
bool AnswerCommands(playtest::Driver& driver) {
    playtest::Interpreter interpreter(driver);
    bool allOk = true;
    for (std::string line; !QuitSignal::Received() && std::getline(std::cin, line);) {
        if (IsBlankOrComment(line)) continue;
        const playtest::Reply reply = interpreter.Run(line);
        // std::endl flushes, so a program at the other end of a pipe can read this reply before it
        // sends its next command.
        std::cout << reply.json << std::endl;
        // A failure is remembered for the exit code, but the commands after it still run.
        allOk &= reply.ok;
    }
    return allOk;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        std::string now;
        std::string league;
        const auto options = ParseOptions(
            {argv, argv + argc}, "Plays Sandspike from commands on standard input; see docs/playtest.md.",
            {{"--now", "MOMENT", "What the clock starts at; 2030-01-01T12:00:00Z by default", &now},
             {"--league", "N", "Start past every tutorial, at this league, with gold and typical cards", &league}});
        if (!options) return EXIT_SUCCESS;
        Log::SetVerbose(options->verbose);
        QuitSignal::Listen();
        playtest::Driver driver(RunSettings::From(*options), StartingMoment(now));
        if (!league.empty()) playtest::StartAtLeague(driver, LeagueNumber(league));
        return AnswerCommands(driver) ? EXIT_SUCCESS : kCommandFailed;
    } catch (const std::runtime_error& error) {
        std::cerr << "playtest: " << error.what() << '\n';
        return kCouldNotStart;
    }
}
