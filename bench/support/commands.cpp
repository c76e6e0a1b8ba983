/*
 * Feeds a script to the interpreter line by line and stops at the first refusal, naming the line
 * and the reply.
 */
#include "support/commands.h"

#include <ranges>
#include <string>

#include "playtest/driver.h"

namespace playtest {

void Obey(Interpreter& commands, std::string_view script) {
    for (const auto part : std::views::split(script, '\n')) {
        const std::string_view line(part.begin(), part.end());
        // A script that ends in a newline splits into one last empty part.
        if (line.empty()) continue;
        const Reply reply = commands.Run(line);
        if (!reply.ok) throw Failure(std::string(line) + ": " + reply.json);
    }
}

}  // namespace playtest
