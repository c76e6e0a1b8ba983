#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/render/texture_region.h"

namespace engine {

class Bitmap;

// A picture with a natural size in canvas units, cheap to copy and to compare. It is rasterised when
// first drawn, as sharp as it is then shown. A default sprite is empty and tests false.
class Sprite {
public:
    using Painter = std::function<Bitmap(int width, int height)>;

    Sprite() = default;

    // assets/images/<name>.svg; its `width` and `height` are the size, and
    // `data-border="left bottom right top"` (or one number) on the <svg> element makes it a nine-slice.
    static Sprite Named(std::string_view name);
    static bool Exists(std::string_view name);
    // Painted by code, in the number of pixels asked for. One name gives one sprite for the whole run.
    static Sprite Painted(std::string_view name, Vec2 size, Painter paint, Vec4 border = Vec4(0.0f));
    // The whole texture, one unit a pixel.
    static Sprite FromTexture(TexturePtr texture);
    // Plain white, in the same pages as the other sprites.
    static Sprite White();

    explicit operator bool() const { return source_ != nullptr; }
    bool operator==(const Sprite&) const = default;

    const std::string& Name() const;
    Vec2 Size() const;
    // Left, bottom, right and top, in the units of Size.
    Vec4 Border() const;

    // For drawing at about this many screen pixels for each unit of Size. Pass the resting scale of
    // something that pulses: a much larger or smaller one rasterises again.
    const TextureRegion& Image(float pixelsPerUnit) const;
    // Has the next drawn frame rasterise and upload it. Free while nothing is drawn.
    void Preload(float pixelsPerUnit) const;
    // For the device: rasterises what Preload asked for, and returns the textures that hold it.
    static std::vector<TexturePtr> TakePreloads();

private:
    struct Source;
    struct Library;

    explicit Sprite(std::shared_ptr<Source> source) : source_(std::move(source)) {}

    std::shared_ptr<Source> source_;
};

}  // namespace engine
