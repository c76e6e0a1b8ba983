#pragma once

#include <filesystem>
#include <vector>

namespace services {

// $XDG_PICTURES_DIR, or what the desktop's user-dirs.dirs says, or ~/Pictures.
std::filesystem::path UserPicturesFolder();

// The newest files named like a PNG or JPEG in the folder and a few levels beneath it, newest first.
std::vector<std::filesystem::path> NewestPictures(const std::filesystem::path& folder, size_t limit);

}  // namespace services
