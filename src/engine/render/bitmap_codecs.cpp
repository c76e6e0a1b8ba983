/*
 * Turns PNG, JPEG and SVG data into bitmaps, and bitmaps into PNG, by way of SDL surfaces. For PNG
 * and JPEG, the signature and the size in the header are checked before SDL_image may decode;
 * loading a file reads it whole and joins the same path. Each decoded surface ends in Adopt, which
 * owns it, converts it and copies its pixels out. Failure comes back as an empty optional, or from
 * encoding as an empty vector, which saving reports as false.
 */
#include <cmath>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>

#include <SDL.h>
#include <SDL_image.h>

#include "engine/render/bitmap.h"
#include "engine/render/svg_header.h"

namespace engine {
namespace {

using Bytes = std::span<const std::uint8_t>;
using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

// Also keeps the size within an int, to which Reading casts it.
constexpr std::uintmax_t kMaxFileBytes = 128u << 20;
constexpr std::uint8_t kPngSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr std::uint8_t kJpegSignature[] = {0xFF, 0xD8};

bool StartsWith(Bytes bytes, Bytes signature) {
    return bytes.size() >= signature.size() && std::equal(signature.begin(), signature.end(), bytes.begin());
}

// Gives 0 when the bytes end too soon; as a width or height that is refused, so a truncated header
// fails the size check.
std::int64_t BigEndian(Bytes bytes, std::size_t at, std::size_t length) {
    if (at + length > bytes.size()) return 0;
    std::int64_t value = 0;
    for (const std::uint8_t byte : bytes.subspan(at, length)) value = value << 8 | byte;
    return value;
}

bool IsSanePng(Bytes bytes) {
    // The signature takes 8 bytes, and the first chunk's length and type 8 more, before the width
    // and height.
    constexpr std::size_t kWidthAt = 16, kHeightAt = 20;
    return StartsWith(bytes, kPngSignature) &&
           Bitmap::IsSaneSize(BigEndian(bytes, kWidthAt, 4), BigEndian(bytes, kHeightAt, 4));
}

bool IsJpegFrameMarker(std::uint8_t marker) {
    // The three exceptions lie in the same range but do not start a frame: C4 holds Huffman
    // tables, C8 is reserved and CC holds arithmetic coding conditions.
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

// Walks the segments up to the frame header, which holds the size.
bool IsSaneJpeg(Bytes bytes) {
    // Counted from the 0xFF: marker 2 bytes, segment length 2, sample precision 1, then height
    // before width.
    constexpr std::size_t kHeightAt = 5, kWidthAt = 7;
    if (!StartsWith(bytes, kJpegSignature)) return false;
    std::size_t at = sizeof kJpegSignature;
    while (at + 1 < bytes.size() && bytes[at] == 0xFF) {
        const std::uint8_t marker = bytes[at + 1];
        if (IsJpegFrameMarker(marker)) {
            return Bitmap::IsSaneSize(BigEndian(bytes, at + kWidthAt, 2), BigEndian(bytes, at + kHeightAt, 2));
        }
        const bool isPadding = marker == 0xFF;
        // A segment's length counts its own two bytes but not the marker's, so a length of 16
        // moves on by 18. A length cut off by the end reads as 0, and the walk still advances.
        at += isPadding ? 1 : 2 + BigEndian(bytes, at + 2, 2);
    }
    return false;
}

// SDL keeps its last error for each thread, and frees it only for threads that it started itself.
struct ThreadErrorText {
    ~ThreadErrorText() { SDL_TLSCleanup(); }
};

Stream Reading(const void* data, std::size_t size) {
    // The stream reads the caller's memory in place, so the data must outlive it.
    return {SDL_RWFromConstMem(data, static_cast<int>(size)), SDL_RWclose};
}

// Takes ownership of the surface, and accepts null as a failed decode.
std::optional<Bitmap> Adopt(SDL_Surface* decoded) {
    const Surface original(decoded, SDL_FreeSurface);
    // Checks the size that was really decoded, which need not be the one found in the header.
    if (!original || !Bitmap::IsSaneSize(original->w, original->h)) return std::nullopt;
    const Surface rgba(SDL_ConvertSurfaceFormat(original.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    if (!rgba) return std::nullopt;
    Bitmap bitmap(rgba->w, rgba->h);
    for (int y = 0; y < rgba->h; ++y) {
        // SDL may pad its rows, so the pitch can exceed the width times four and each row is
        // copied by itself.
        const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + std::ptrdiff_t{y} * rgba->pitch;
        std::memcpy(&bitmap.At(0, y), row, rgba->w * sizeof(Rgba8));
    }
    return bitmap;
}

std::size_t AppendToVector(SDL_RWops* stream, const void* data, std::size_t size, std::size_t count) {
    auto& bytes = *static_cast<std::vector<std::uint8_t>*>(stream->hidden.unknown.data1);
    const auto* first = static_cast<const std::uint8_t*>(data);
    bytes.insert(bytes.end(), first, first + size * count);
    // SDL expects the number of items written, not bytes; anything less than `count` would signal
    // an error.
    return count;
}

}  // namespace

std::optional<Bitmap> Bitmap::Load(const std::filesystem::path& file) {
    std::error_code error;
    // With an error code, a missing file is reported here instead of throwing.
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    if (error || size > kMaxFileBytes) return std::nullopt;
    std::vector<std::uint8_t> bytes(size);
    std::ifstream in(file, std::ios::binary);
    // Fails too if the file has become shorter since it was measured.
    if (!in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size))) return std::nullopt;
    return Decode(bytes);
}

std::optional<Bitmap> Bitmap::Decode(Bytes bytes) {
    // Constructed when a thread first comes through here, so that its destructor runs as that
    // thread ends.
    [[maybe_unused]] thread_local const ThreadErrorText errorText;
    if (bytes.size() > kMaxFileBytes) return std::nullopt;
    if (IsSanePng(bytes)) return Adopt(IMG_LoadPNG_RW(Reading(bytes.data(), bytes.size()).get()));
    if (IsSaneJpeg(bytes)) return Adopt(IMG_LoadJPG_RW(Reading(bytes.data(), bytes.size()).get()));
    return std::nullopt;
}

std::optional<Bitmap> Bitmap::FromSvg(std::string_view svg, int width, int height) {
    if (!IsSaneSize(width, height)) return std::nullopt;
    const std::optional<std::string> stretched = StretchSvg(svg, width, height);
    if (!stretched) return std::nullopt;
    return Adopt(IMG_LoadSVG_RW(Reading(stretched->data(), stretched->size()).get()));
}

std::vector<std::uint8_t> Bitmap::EncodePng() const {
    constexpr int kBitsPerPixel = 32;
    std::vector<std::uint8_t> bytes;
    if (Empty()) return bytes;
    // The surface borrows the pixels, and freeing it leaves them alone.
    const Surface view(
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Rgba8*>(pixels_.data()), width_, height_, kBitsPerPixel,
                                           width_ * sizeof(Rgba8), SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    SDL_RWops sink{};
    sink.write = AppendToVector;
    sink.hidden.unknown.data1 = &bytes;
    // The 0 keeps SDL_image from closing the sink, which lives on the stack and has no close
    // callback. Partial output is dropped on failure.
    if (!view || IMG_SavePNG_RW(view.get(), &sink, 0) != 0) bytes.clear();
    return bytes;
}

bool Bitmap::SavePng(const std::filesystem::path& file) const {
    const std::vector<std::uint8_t> bytes = EncodePng();
    if (bytes.empty()) return false;
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes what is still buffered, so a late write error shows in the result.
    out.close();
    return out.good();
}

}  // namespace engine
