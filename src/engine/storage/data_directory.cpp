#include "engine/storage/data_directory.h"

#include "engine/core/log.h"

namespace engine {
namespace {

// A failure shows, and is reported, when the files in it are opened.
std::filesystem::path Created(const std::filesystem::path& folder) {
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    return folder;
}

}  // namespace

DataDirectory::DataDirectory(const std::filesystem::path& path)
    : path_(path.empty() ? temporary_.emplace().Path() : Created(path)), lock_(path_) {
    if (!temporary_) Log::OpenFile(path_ / "sandspike.log");
}

DataDirectory::~DataDirectory() {
    if (!temporary_) Log::CloseFile();
}

}  // namespace engine
