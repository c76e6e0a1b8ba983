#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>

namespace engine {

// The texts of one language, by term.
using TranslationTable = std::map<std::string, std::string, std::less<>>;

// Merges the folder's JSON files; a missing folder gives an empty table.
// Throws DataError for a text that is no string, and for a term that two files give different texts.
TranslationTable LoadTranslationTable(const std::filesystem::path& folder);

}  // namespace engine
