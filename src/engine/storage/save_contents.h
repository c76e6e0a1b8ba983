#pragma once

#include <map>
#include <set>
#include <string>

#include "engine/storage/preference_value.h"

namespace engine {

// Everything that the save file holds.
struct SaveContents {
    std::map<std::string, std::string, std::less<>> records;
    PreferenceTable preferences;
};

// The keys at which the file is behind the contents in memory.
struct SaveChanges {
    std::set<std::string> records;
    std::set<std::string> preferences;
};

}  // namespace engine
