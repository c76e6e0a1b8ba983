#pragma once

#include <optional>
#include <string>

#include "engine/core/wall_clock.h"

// A date and time in the preferences, as the decimal text of its 64-bit form: tenths of a microsecond since the year 1.
namespace StoredDate {

// Nothing when the value is missing, zero, or no date.
std::optional<engine::Moment> Read(const std::string& key);
void Write(const std::string& key, engine::Moment moment);

}  // namespace StoredDate
