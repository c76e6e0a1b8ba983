#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/render/rgba8.h"

namespace engine {

// Pixels in memory, top row first.
class Bitmap {
public:
    // Larger pictures are refused before any of them is decoded.
    static constexpr int kMaxSide = 16384;
    static constexpr std::int64_t kMaxPixels = 64'000'000;
    static bool IsSaneSize(std::int64_t width, std::int64_t height);

    Bitmap() = default;
    Bitmap(int width, int height, Rgba8 fill = kClearPixel);

    // PNG or JPEG. None when the data is missing, damaged, of another kind or absurdly large.
    static std::optional<Bitmap> Load(const std::filesystem::path& file);
    static std::optional<Bitmap> Decode(std::span<const std::uint8_t> bytes);
    // The drawing stretched to exactly this size. None when it is not SVG or the size is absurd.
    static std::optional<Bitmap> FromSvg(std::string_view svg, int width, int height);

    std::vector<std::uint8_t> EncodePng() const;
    [[nodiscard]] bool SavePng(const std::filesystem::path& file) const;

    int Width() const { return width_; }
    int Height() const { return height_; }
    bool Empty() const { return pixels_.empty(); }

    Rgba8& At(int x, int y) { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }
    Rgba8 At(int x, int y) const { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }
    std::span<Rgba8> Pixels() { return pixels_; }
    std::span<const Rgba8> Pixels() const { return pixels_; }

    // Averages when shrinking and interpolates when growing.
    Bitmap Resized(int width, int height) const;
    // Shrunk, keeping its shape, until neither side exceeds `side`.
    Bitmap FittedWithin(int side) const;
    // Where the area leaves the bitmap, the nearest edge pixel is repeated.
    Bitmap Cropped(int left, int top, int width, int height) const;
    // Replaces pixels without blending; what falls outside is dropped.
    void Paste(const Bitmap& source, int left, int top);

    bool operator==(const Bitmap&) const = default;

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<Rgba8> pixels_;
};

}  // namespace engine
