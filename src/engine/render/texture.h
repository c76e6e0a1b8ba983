#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "engine/render/bitmap.h"
#include "engine/render/resource.h"

namespace engine {

enum class TextureFormat {
    Color,     // four bytes a pixel; shaders read it premultiplied
    Coverage,  // one byte a pixel; shaders read it as red
};

struct TextureOptions {
    bool repeat = false;
    bool mipmaps = false;
    TextureFormat format = TextureFormat::Color;  // a bitmap gives a coverage texture its alpha
};

// A picture for shaders; uv (0, 0) is its top left. Nothing is painted or uploaded until it is drawn.
class Texture : public Resource {
public:
    using Painter = std::function<Bitmap()>;

    // Pixels on their way to the device, in its layout.
    struct Patch {
        int left = 0;
        int top = 0;
        int width = 0;
        int height = 0;
        std::vector<std::uint8_t> bytes;
    };

    static TexturePtr FromBitmap(Bitmap bitmap, TextureOptions options = {});
    // `paint` returns a bitmap of this size.
    static TexturePtr Painted(int width, int height, Painter paint, TextureOptions options = {});
    // Rasterises assets/images/<name>.svg.
    static TexturePtr FromSvg(std::string name, int width, int height, TextureOptions options = {});
    // Starts clear; to be filled by Update, or by a camera that has it as its target.
    static TexturePtr Blank(int width, int height, TextureOptions options = {});

    Texture(int width, int height, Painter paint, TextureOptions options);

    int Width() const { return width_; }
    int Height() const { return height_; }
    const TextureOptions& Options() const { return options_; }

    // The area must lie inside the texture.
    void Update(int left, int top, const Bitmap& pixels);
    void UpdateCoverage(int left, int top, int width, int height, std::span<const std::uint8_t> coverage);

    // For the device: what the texture starts with (no bytes when blank), and the updates since it last asked.
    Patch PaintWhole() const;
    std::vector<Patch> TakeUpdates();
    // Counts the updates since the texture was made.
    std::uint64_t Revision() const { return revision_; }

private:
    void Queue(Patch patch);

    int width_;
    int height_;
    Painter paint_;
    TextureOptions options_;
    std::vector<Patch> updates_;
    std::uint64_t revision_ = 0;
};

}  // namespace engine
