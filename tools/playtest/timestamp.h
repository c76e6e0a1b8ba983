#pragma once

#include <optional>
#include <string>

#include "engine/core/wall_clock.h"

namespace playtest {

// Empty unless the text is a real moment written like 2030-01-01T12:00:00Z.
std::optional<engine::Moment> ParseTimestamp(const std::string& text);

}  // namespace playtest
