#pragma once

#include <filesystem>
#include <optional>

#include "engine/core/temporary_folder.h"
#include "engine/storage/directory_lock.h"

namespace engine {

// The folder that holds a run's save and log, made if need be and closed to other copies of the game.
class DataDirectory {
public:
    // An empty path gives a temporary folder without a log. Throws DirectoryInUse before touching any file.
    explicit DataDirectory(const std::filesystem::path& path);
    ~DataDirectory();

    const std::filesystem::path& Path() const { return path_; }

private:
    std::optional<TemporaryFolder> temporary_;
    std::filesystem::path path_;
    DirectoryLock lock_;
};

}  // namespace engine
