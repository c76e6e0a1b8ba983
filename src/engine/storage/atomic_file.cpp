/*
 * Writes the bytes to a temporary file, syncs it and renames it over the target, cleaning up if a
 * step fails.
 */
#include "engine/storage/atomic_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#include <unistd.h>

#include "engine/core/log.h"

namespace engine {
namespace {

bool WriteSynced(const std::string& path, std::span<const uint8_t> bytes) {
    const std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "wb"), std::fclose);
    // fsync covers only what the kernel has, so fflush must empty the stdio buffer first.
    return file && std::fwrite(bytes.data(), 1, bytes.size(), file.get()) == bytes.size() &&
           std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0;
}

}  // namespace

bool ReplaceFile(const std::filesystem::path& file, std::span<const uint8_t> bytes) {
    // Beside the target, since a rename cannot cross file systems.
    const std::string temporary = file.string() + ".tmp";
    if (WriteSynced(temporary, bytes) && std::rename(temporary.c_str(), file.c_str()) == 0) return true;
    // Logged before the remove, which could overwrite errno.
    Log::Error("Could not write {}: {}", file.string(), std::strerror(errno));
    std::remove(temporary.c_str());
    return false;
}

}  // namespace engine
