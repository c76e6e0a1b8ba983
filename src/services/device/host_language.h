#pragma once

#include <string>
#include <vector>

namespace services {

// The languages that the host's user reads, most wanted first, each with its country if it has one: "fr", "zh-TW".
std::vector<std::string> HostLanguages();

}  // namespace services
