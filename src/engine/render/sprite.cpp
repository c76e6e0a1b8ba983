/*
 * Makes sprites as light handles to shared sources, and rasterises each source at the densities it
 * is drawn at. Named and Painted sprites are registered in a library that lasts for the run, so
 * one name leads to one source and equal sprites share it. Image reuses a raster of a fitting
 * density or paints a new one into the atlas. Preload only notes a wish, which TakePreloads later
 * meets through Image.
 */
#include "engine/render/sprite.h"

#include <cmath>
#include <map>
#include <utility>

#include "engine/core/assert.h"
#include "engine/core/run_static.h"
#include "engine/render/atlas.h"
#include "engine/render/svg_library.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

// A raster serves from slightly enlarged down to nearly half size, below which filtering starts to skip pixels.
constexpr float kMostEnlarged = 1.12f;
constexpr float kMostReduced = 0.55f;
constexpr float kLongestRasterSide = 2048.0f;
constexpr float kShortestRasterSide = 4.0f;

// For a size of 100 x 50 the density is kept between 0.04 and 20.48, so the longer side gets 4 to
// 2048 pixels. The longer side must be above zero.
float LimitDensity(float pixelsPerUnit, Vec2 size) {
    const float longer = std::max(size.x, size.y);
    return std::min(std::max(kShortestRasterSide / longer, pixelsPerUnit), kLongestRasterSide / longer);
}

int Pixels(float units, float pixelsPerUnit) {
    // A very thin side would round to 0 pixels, so it gets at least one.
    return std::max(1, static_cast<int>(std::lround(units * pixelsPerUnit)));
}

}  // namespace

struct Sprite::Source {
    std::string name;
    std::optional<SvgHeader> header;  // a drawing's is read on first use
    Painter paint;                    // none when the only raster serves every density
    // Keyed by pixels per unit. A map keeps its elements in place, so references returned by Image
    // outlast later rasters.
    std::map<float, TextureRegion> rasters;

    const SvgHeader& Header() {
        if (!header) header = SvgLibrary::Header(name);
        return *header;
    }
};

struct Sprite::Library {
    std::map<std::string, std::shared_ptr<Source>, std::less<>> sources;
    // For each source, the highest density asked for since the last TakePreloads.
    std::map<std::shared_ptr<Source>, float> preloads;
    Atlas atlas;

    static Library& Get() {
        static RunStatic<Library> library;
        return *library;
    }

    Sprite Find(std::string_view name) const {
        const auto found = sources.find(name);
        return found == sources.end() ? Sprite() : Sprite(found->second);
    }

    Sprite Add(Source source) {
        const auto shared = std::make_shared<Source>(std::move(source));
        // Does not replace a source of the same name, so callers look the name up with Find first.
        sources.emplace(shared->name, shared);
        return Sprite(shared);
    }
};

Sprite Sprite::Named(std::string_view name) {
    if (Sprite known = Library::Get().Find(name)) return known;
    // The painter keeps its own copy of the name, because it outlives the view passed in.
    const auto paint = [name = std::string(name)](int width, int height) {
        return SvgLibrary::Rasterise(name, width, height);
    };
    return Library::Get().Add({std::string(name), std::nullopt, paint, {}});
}

bool Sprite::Exists(std::string_view name) { return Library::Get().Find(name) || SvgLibrary::Exists(name); }

Sprite Sprite::Painted(std::string_view name, Vec2 size, Painter paint, Vec4 border) {
    ENSURE(size.x > 0.0f && size.y > 0.0f, "a sprite needs a size");
    // For a known name the earlier sprite is returned, and the new size, painter and border are
    // ignored.
    if (Sprite known = Library::Get().Find(name)) return known;
    return Library::Get().Add({std::string(name), SvgHeader{size, border}, std::move(paint), {}});
}

Sprite Sprite::FromTexture(TexturePtr texture) {
    if (!texture) return {};
    const SvgHeader header{.size = Vec2(texture->Width(), texture->Height())};
    // Not registered in the library: two calls with one texture give sprites that compare unequal.
    return Sprite(std::make_shared<Source>(Source{"", header, nullptr, {{1.0f, TextureRegion{std::move(texture)}}}}));
}

Sprite Sprite::White() {
    constexpr std::string_view kName = "<white>";
    Library& library = Library::Get();
    if (Sprite known = library.Find(kName)) return known;
    const TextureRegion region = library.atlas.Add(Bitmap(1, 1, Rgba8{}));
    return library.Add({std::string(kName), SvgHeader{.size = Vec2(1.0f)}, nullptr, {{1.0f, region}}});
}

const std::string& Sprite::Name() const {
    static const std::string kNone;
    return source_ ? source_->name : kNone;
}

Vec2 Sprite::Size() const { return source_ ? source_->Header().size : Vec2(0.0f); }

Vec4 Sprite::Border() const { return source_ ? source_->Header().border : Vec4(0.0f); }

const TextureRegion& Sprite::Image(float pixelsPerUnit) const {
    if (!source_) return White().Image(pixelsPerUnit);
    auto& rasters = source_->rasters;
    if (!source_->paint) return rasters.begin()->second;

    const Vec2 size = Size();
    const float density = LimitDensity(pixelsPerUnit, size);
    // Finds the least dense raster that needs no more than the allowed enlargement. For density 2
    // the search starts at about 1.79: a raster at 1.9 is reused, while one at 4 is not, since 4 *
    // 0.55 = 2.2 exceeds 2, and a new one is painted.
    const auto sharpEnough = rasters.lower_bound(density / kMostEnlarged);
    if (sharpEnough != rasters.end() && sharpEnough->first * kMostReduced <= density) return sharpEnough->second;
    const Bitmap picture = source_->paint(Pixels(size.x, density), Pixels(size.y, density));
    // Stored under the limited density, so requests beyond the limit find the same raster again.
    return rasters[density] = Library::Get().atlas.Add(picture);
}

void Sprite::Preload(float pixelsPerUnit) const {
    if (!source_) return;
    // A source not yet listed starts at 0, so the first request sets the density and later ones
    // can only raise it.
    float& wanted = Library::Get().preloads[source_];
    wanted = std::max(wanted, pixelsPerUnit);
}

std::vector<TexturePtr> Sprite::TakePreloads() {
    std::vector<TexturePtr> textures;
    // The list is emptied before the work starts, so each wish is met once.
    for (const auto& [source, pixelsPerUnit] : std::exchange(Library::Get().preloads, {})) {
        textures.push_back(Sprite(source).Image(pixelsPerUnit).texture);
    }
    return textures;
}

}  // namespace engine
