#pragma once

#include <cstdint>
#include <filesystem>
#include <span>

namespace engine {

// Replaces the file whole, through a synced temporary file and a rename. On failure the old file stays as it was,
// an error is logged and the result is false.
bool ReplaceFile(const std::filesystem::path& file, std::span<const uint8_t> bytes);

}  // namespace engine
