/*
 * Describes textures by a painter and a queue of patches, leaving the device to ask for bytes when
 * it needs them. The other factories all end in Painted, which only stores the function.
 * PaintWhole runs that function for the starting content, while Update and UpdateCoverage queue
 * later changes until TakeUpdates hands them over. Bitmaps pass through DeviceBytes on both
 * routes, so starting content and updates share one layout.
 */
#include "engine/render/texture.h"

#include <utility>

#include "engine/core/assert.h"
#include "engine/render/svg_library.h"

namespace engine {
namespace {

std::uint8_t Premultiply(std::uint8_t channel, std::uint8_t alpha) {
    // Adding 127 rounds to the nearest value instead of down: channel 100 at alpha 129 is 12900 /
    // 255 = 50.6, and 13027 / 255 gives 51. The product is computed as an int, so it does not wrap
    // at 255.
    return static_cast<std::uint8_t>((channel * alpha + 127) / 255);
}

std::vector<std::uint8_t> DeviceBytes(const Bitmap& bitmap, TextureFormat format) {
    const bool colored = format == TextureFormat::Color;
    // Sized exactly for the loop, which writes through a bare pointer: 3 by 2 pixels take 24 bytes
    // in colour and 6 as coverage.
    std::vector<std::uint8_t> bytes(bitmap.Pixels().size() * (colored ? sizeof(Rgba8) : 1));
    std::uint8_t* out = bytes.data();
    for (const Rgba8 pixel : bitmap.Pixels()) {
        if (colored) {
            *out++ = Premultiply(pixel.r, pixel.a);
            *out++ = Premultiply(pixel.g, pixel.a);
            *out++ = Premultiply(pixel.b, pixel.a);
        }
        *out++ = pixel.a;
    }
    return bytes;
}

}  // namespace

TexturePtr Texture::FromBitmap(Bitmap bitmap, TextureOptions options) {
    // Both sizes are read before the capture below moves the bitmap away.
    const int width = bitmap.Width();
    const int height = bitmap.Height();
    // The painter returns a copy and keeps its own bitmap, so it can be run more than once.
    return Painted(
        width, height, [bitmap = std::move(bitmap)] { return bitmap; }, options);
}

TexturePtr Texture::Painted(int width, int height, Painter paint, TextureOptions options) {
    return std::make_shared<Texture>(width, height, std::move(paint), options);
}

TexturePtr Texture::FromSvg(std::string name, int width, int height, TextureOptions options) {
    // Captures the name and not the pixels: the drawing is read and rasterised each time the
    // painter runs.
    const auto paint = [name = std::move(name), width, height] { return SvgLibrary::Rasterise(name, width, height); };
    return Painted(width, height, paint, options);
}

TexturePtr Texture::Blank(int width, int height, TextureOptions options) {
    return Painted(width, height, nullptr, options);
}

Texture::Texture(int width, int height, Painter paint, TextureOptions options)
    : width_(width), height_(height), paint_(std::move(paint)), options_(options) {
    ENSURE(Bitmap::IsSaneSize(width, height), "a texture's size is out of range");
}

void Texture::Update(int left, int top, const Bitmap& pixels) {
    Queue({left, top, pixels.Width(), pixels.Height(), DeviceBytes(pixels, options_.format)});
}

void Texture::UpdateCoverage(int left, int top, int width, int height, std::span<const std::uint8_t> coverage) {
    ENSURE(options_.format == TextureFormat::Coverage, "the texture holds colours");
    // The cast makes the multiplication happen in size_t, so a large area does not overflow an
    // int.
    ENSURE(coverage.size() == static_cast<std::size_t>(width) * height, "coverage is one byte a pixel");
    Queue({left, top, width, height, {coverage.begin(), coverage.end()}});
}

void Texture::Queue(Patch patch) {
    ENSURE(
        patch.left >= 0 && patch.top >= 0 && patch.left + patch.width <= width_ && patch.top + patch.height <= height_,
        "an update must lie inside its texture");
    // A patch that covers the whole texture hides everything queued before it, so the older
    // patches are dropped. Smaller ones stay in order, because a later patch may overlap an
    // earlier one. The revision still goes up either way.
    if (patch.width == width_ && patch.height == height_) updates_.clear();
    updates_.push_back(std::move(patch));
    ++revision_;
}

Texture::Patch Texture::PaintWhole() const {
    if (!paint_) return {0, 0, width_, height_, {}};
    const Bitmap bitmap = paint_();
    ENSURE(bitmap.Width() == width_ && bitmap.Height() == height_, "a painter must keep to its texture's size");
    return {0, 0, width_, height_, DeviceBytes(bitmap, options_.format)};
}

// Leaves the queue empty, so each patch is handed over once; the revision keeps its count.
std::vector<Texture::Patch> Texture::TakeUpdates() { return std::exchange(updates_, {}); }

}  // namespace engine
