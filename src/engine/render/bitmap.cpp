/*
 * Resizes, crops and pastes rectangles of pixels. Resizing first works out which source pixels
 * weigh on each target column and row, then blends them for each target pixel; fitting only
 * chooses a size and leaves the rest to resizing. Cropping clamps coordinates that leave the
 * source, whereas pasting clips them.
 */
#include "engine/render/bitmap.h"

#include <cmath>

#include "engine/core/assert.h"
#include "engine/core/math.h"

namespace engine {
namespace {

// The source pixels that make up one resized pixel, along one axis.
struct Taps {
    int first = 0;
    std::vector<float> weights;
};

// Weights fall off linearly from the target pixel's centre, measured in source pixels. Going from
// 4 pixels to 2, index 0 has step 2, radius 1.5 and centre 0.5, so pixels 0, 1 and 2 weigh 2/3,
// 2/3 and 0. Weights need not add up to one, least of all at the edges; Filter divides by their
// total.
Taps TentTaps(int index, int sourceSize, int targetSize) {
    const float step = static_cast<float>(sourceSize) / targetSize;
    // At least 1, so that growing still blends the two nearest pixels.
    const float radius = std::max(1.0f, step * 0.75f);
    const float centre = (index + 0.5f) * step - 0.5f;
    Taps taps{std::max(0, static_cast<int>(std::ceil(centre - radius))), {}};
    const int last = std::min(sourceSize - 1, static_cast<int>(std::floor(centre + radius)));
    for (int i = taps.first; i <= last; ++i) taps.weights.push_back(1.0f - std::abs(i - centre) / radius);
    return taps;
}

// Colours count in proportion to their alpha, so that clear pixels do not darken an edge.
Rgba8 Filter(const Bitmap& source, const Taps& across, const Taps& down) {
    Vec4 sum(0.0f);
    float total = 0.0f;
    for (std::size_t y = 0; y < down.weights.size(); ++y) {
        for (std::size_t x = 0; x < across.weights.size(); ++x) {
            const Rgba8 pixel = source.At(across.first + static_cast<int>(x), down.first + static_cast<int>(y));
            const float weight = across.weights[x] * down.weights[y];
            sum += Vec4(pixel.r, pixel.g, pixel.b, 1.0f) * (weight * pixel.a);
            total += weight;
        }
    }
    // Without any alpha there is no colour to recover, and the division below would be by zero.
    if (sum.w <= 0.0f) return kClearPixel;
    // Colour is divided by the summed alpha, but alpha by the summed weight: opaque red and a
    // clear pixel of equal weight give full red at half alpha.
    const Vec4 unit = Vec4(Vec3(sum) / sum.w, sum.w / total) / 255.0f;
    return Color{unit.x, unit.y, unit.z, unit.w};
}

}  // namespace

bool Bitmap::IsSaneSize(std::int64_t width, std::int64_t height) {
    // The sides are checked first, so the 64-bit product cannot overflow. 16384 by 16384 passes on
    // each side but fails on area.
    return width > 0 && height > 0 && width <= kMaxSide && height <= kMaxSide && width * height <= kMaxPixels;
}

Bitmap::Bitmap(int width, int height, Rgba8 fill) : width_(width), height_(height) {
    ENSURE(IsSaneSize(width, height), "a bitmap's size is out of range");
    pixels_.assign(static_cast<std::size_t>(width) * height, fill);
}

Bitmap Bitmap::Resized(int width, int height) const {
    if (width == width_ && height == height_) return *this;
    Bitmap result(width, height);
    // The columns' taps are the same for every row, so they are worked out once.
    std::vector<Taps> columns;
    for (int x = 0; x < width; ++x) columns.push_back(TentTaps(x, width_, width));
    for (int y = 0; y < height; ++y) {
        const Taps row = TentTaps(y, height_, height);
        for (int x = 0; x < width; ++x) result.At(x, y) = Filter(*this, columns[x], row);
    }
    return result;
}

Bitmap Bitmap::FittedWithin(int side) const {
    const int longer = std::max(width_, height_);
    if (longer <= side) return *this;
    // Rounds to the nearest pixel, but never to nothing: 1000 by 3 fitted within 100 becomes 100
    // by 1.
    const auto shrink = [&](int length) { return std::max(1, (length * side + longer / 2) / longer); };
    return Resized(shrink(width_), shrink(height_));
}

Bitmap Bitmap::Cropped(int left, int top, int width, int height) const {
    // With no pixels, the clamps below would have an upper bound of -1, under their lower one.
    ENSURE(!Empty(), "an empty bitmap cannot be cropped");
    Bitmap result(width, height);
    for (int y = 0; y < height; ++y) {
        const int row = std::clamp(top + y, 0, height_ - 1);
        for (int x = 0; x < width; ++x) result.At(x, y) = At(std::clamp(left + x, 0, width_ - 1), row);
    }
    return result;
}

void Bitmap::Paste(const Bitmap& source, int left, int top) {
    const int right = std::min(width_, left + source.width_);
    const int bottom = std::min(height_, top + source.height_);
    for (int y = std::max(0, top); y < bottom; ++y) {
        // A negative `left` skips source columns: at -2, column 0 takes source column 2.
        for (int x = std::max(0, left); x < right; ++x) At(x, y) = source.At(x - left, y - top);
    }
}

}  // namespace engine
