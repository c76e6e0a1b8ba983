/*
 * Makes a uniquely named folder under the system's temporary directory and deletes it when the
 * object dies.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/assert.h"

namespace engine {

// An empty folder that is removed with all it holds.
class TemporaryFolder {
public:
    TemporaryFolder() {
        std::string pattern = std::filesystem::temp_directory_path() / "sandspike-XXXXXX";
        // mkdtemp writes the unique name over the X's in place, so the path is taken from the
        // pattern only afterwards.
        ENSURE(mkdtemp(pattern.data()), "cannot make a temporary folder");
        path_ = pattern;
    }
    ~TemporaryFolder() {
        // With an error code, a failed removal is passed over rather than thrown out of the
        // destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace engine
