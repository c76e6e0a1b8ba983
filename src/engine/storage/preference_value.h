#pragma once

#include <map>
#include <string>
#include <variant>

namespace engine {

using PreferenceValue = std::variant<int, float, std::string>;
using PreferenceTable = std::map<std::string, PreferenceValue, std::less<>>;

}  // namespace engine
