#pragma once

#include <string>
#include <vector>

namespace services {

// The languages that the host's user reads, most wanted first, as ISO 639 codes such as "fr".
std::vector<std::string> HostLanguages();

}  // namespace services
