/*
 * Stores sound as a fixed header followed by raw frames, copied straight between memory and disk.
 * Read relies on CountFrames, which accepts a file only if its header equals the one that Write
 * would make for the same number of bytes.
 */
#include "engine/core/wave_file.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <fstream>
#include <utility>

namespace engine {
namespace {

static_assert(std::endian::native == std::endian::little, "WAV files are read and written in place");

using Tag = std::array<char, 4>;

// The order and sizes of the members are the file's layout. They add up to 44 bytes with no
// padding, so any change here changes the format.
struct Header {
    // The first size leaves out its own field and the tag before it, 8 bytes: 400 bytes of sound
    // give 400 + 44 - 8 = 436.
    explicit Header(std::uint32_t bytes = 0) : bytesToFollow(bytes + sizeof(Header) - 8), dataBytes(bytes) {}
    bool operator==(const Header&) const = default;

    Tag fileTag = {'R', 'I', 'F', 'F'};
    std::uint32_t bytesToFollow;
    Tag waveTag = {'W', 'A', 'V', 'E'};
    Tag formatTag = {'f', 'm', 't', ' '};
    std::uint32_t formatBytes = 16;
    std::uint16_t integerEncoding = 1;
    std::uint16_t channels = 2;
    std::uint32_t framesPerSecond = kSampleRate;
    std::uint32_t bytesPerSecond = kSampleRate * sizeof(SoundFrame);
    std::uint16_t bytesPerFrame = sizeof(SoundFrame);
    std::uint16_t bitsPerSample = 16;
    Tag dataTag = {'d', 'a', 't', 'a'};
    std::uint32_t dataBytes;
};

// Clamped first, so that too loud a level saturates instead of wrapping round. The scale is the
// same both ways: -1 gives -32767, not -32768.
std::int16_t Quantise(float level) {
    return static_cast<std::int16_t>(std::lrint(std::clamp(level, -1.0f, 1.0f) * INT16_MAX));
}

}  // namespace

SoundFrame SoundFrame::FromLevels(float left, float right) { return {Quantise(left), Quantise(right)}; }

bool WaveFile::Write(const std::filesystem::path& file, std::span<const SoundFrame> frames) {
    const Header header(static_cast<std::uint32_t>(frames.size_bytes()));
    std::ofstream stream(file, std::ios::binary);
    stream.write(reinterpret_cast<const char*>(&header), sizeof header);
    stream.write(reinterpret_cast<const char*>(frames.data()), header.dataBytes);
    // Closing flushes what is still buffered, so that a late write error shows in the state tested
    // next.
    stream.close();
    return stream.good();
}

std::optional<std::size_t> WaveFile::CountFrames(const std::filesystem::path& file) {
    Header header;
    std::ifstream stream(file, std::ios::binary);
    if (!stream.read(reinterpret_cast<char*>(&header), sizeof header)) return std::nullopt;
    const std::streamoff fileBytes = stream.seekg(0, std::ios::end).tellg();
    // A header rebuilt from the file's own byte count checks all the other fields at once. The
    // length test catches a file cut short, while extra bytes after the sound are accepted.
    if (header != Header(header.dataBytes) || std::cmp_less(fileBytes, sizeof header + header.dataBytes))
        return std::nullopt;
    return header.dataBytes / sizeof(SoundFrame);
}

std::optional<std::vector<SoundFrame>> WaveFile::Read(const std::filesystem::path& file) {
    const std::optional<std::size_t> count = CountFrames(file);
    if (!count) return std::nullopt;
    std::vector<SoundFrame> frames(*count);
    std::ifstream stream(file, std::ios::binary);
    stream.seekg(sizeof(Header));
    stream.read(reinterpret_cast<char*>(frames.data()), static_cast<std::streamsize>(*count * sizeof(SoundFrame)));
    // The file was opened anew after the count, so this read can still fail.
    if (!stream) return std::nullopt;
    return frames;
}

}  // namespace engine
