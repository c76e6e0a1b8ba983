#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace playtest {

class Driver;
struct CommandTable;

struct Reply {
    bool ok;
    // One line: {"ok": true, ...} or {"ok": false, "error": "..."}.
    std::string json;
};

// Carries out playtest's commands, which docs/playtest.md lists, on a driver that outlives it.
class Interpreter {
public:
    explicit Interpreter(Driver& driver);
    ~Interpreter();

    Reply Run(std::string_view line);

private:
    std::unique_ptr<CommandTable> commands_;
};

}  // namespace playtest
