/*
 * Turns a line of text into a line of JSON. The constructor has a table filled with commands, kept
 * by name; Run takes the first word as the name, looks it up and calls the command with the
 * driver, the arguments and an answer to add to. A std::runtime_error on the way becomes a reply
 * too, so that a bad command does not end the session.
 */
#include "playtest/interpreter.h"

#include "playtest/commands/commands.h"

namespace playtest {
namespace {

// Replacing malformed UTF-8 keeps dump from throwing an exception that is no std::runtime_error
// and that Run would let through.
std::string OneLine(const Answer& answer) { return answer.dump(-1, ' ', false, Answer::error_handler_t::replace); }

}  // namespace

Interpreter::Interpreter(Driver& driver) : commands_(new CommandTable{driver}) {
    AddTimeCommands(*commands_);
    AddInputCommands(*commands_);
    AddWorldCommands(*commands_);
    AddStateCommands(*commands_);
    AddCaptureCommands(*commands_);
    AddMatchCommands(*commands_);
    AddCareerCommand(*commands_);
    AddMonkeyCommand(*commands_);
}

Interpreter::~Interpreter() = default;

Reply Interpreter::Run(std::string_view line) {
    try {
        Arguments arguments(line);
        const std::string name = arguments.Word("command");
        const auto command = commands_->byName.find(name);
        if (command == commands_->byName.end()) throw Failure(fmt::format("unknown command \"{}\"", name));
        Answer answer = {{"ok", true}};
        command->second(commands_->driver, arguments, answer);
        return {true, OneLine(answer)};
    } catch (const std::runtime_error& failure) {
        return {false, OneLine({{"ok", false}, {"error", failure.what()}})};
    }
}

}  // namespace playtest
