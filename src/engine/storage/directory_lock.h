#pragma once

#include <filesystem>
#include <stdexcept>

namespace engine {

struct DirectoryInUse : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Keeps other copies of the game out of a directory. The system lifts the lock when the process dies, so a crash
// leaves nothing stale behind.
class DirectoryLock {
public:
    // Throws `DirectoryInUse`. A directory that cannot be opened has nothing to protect and is left unlocked.
    explicit DirectoryLock(const std::filesystem::path& directory);
    ~DirectoryLock();
    DirectoryLock(const DirectoryLock&) = delete;
    DirectoryLock& operator=(const DirectoryLock&) = delete;

private:
    int descriptor_;
};

}  // namespace engine
