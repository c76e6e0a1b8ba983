#pragma once

#include <string_view>

#include "playtest/interpreter.h"

namespace playtest {

// Runs playtest's commands, one a line, and throws Failure at the first that fails.
void Obey(Interpreter& commands, std::string_view script);

}  // namespace playtest
