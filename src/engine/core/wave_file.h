#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

namespace engine {

// Every sound, baked or mixed, is 16-bit stereo at this many frames a second.
inline constexpr int kSampleRate = 44100;

struct SoundFrame {
    std::int16_t left = 0;
    std::int16_t right = 0;

    // From levels of -1 to 1.
    static SoundFrame FromLevels(float left, float right);
    bool operator==(const SoundFrame&) const = default;
};

// WAV files of that one format. Reading gives nothing for a file that is missing, cut short or of another format.
namespace WaveFile {

[[nodiscard]] bool Write(const std::filesystem::path& file, std::span<const SoundFrame> frames);
std::optional<std::vector<SoundFrame>> Read(const std::filesystem::path& file);
// Reads only the header.
std::optional<std::size_t> CountFrames(const std::filesystem::path& file);

}  // namespace WaveFile
}  // namespace engine
