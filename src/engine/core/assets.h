#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The whole file. Throws DataError when it cannot be read.
std::string ReadFile(const std::filesystem::path& file);

// The files that ship with the game, authored or baked, by names such as "images/icons/gold.svg".
// They are found from the program's own location, in a build folder or an install.
namespace Assets {

// Where the asset is, or would be if it existed.
std::filesystem::path Path(std::string_view name);
bool Exists(std::string_view name);
// Throws DataError when it is missing.
std::string Read(std::string_view name);
// The names of a folder's files and folders, without the folder's own, sorted.
std::vector<std::string> List(std::string_view folder);

}  // namespace Assets
}  // namespace engine
