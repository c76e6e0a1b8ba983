/*
 * Lays the ground of a court: rippled sand or a tiled floor, and footprints on top. AddSand and
 * AddFloor both go through AddGround, which wraps a shape in a lit layer and takes its texture
 * coordinates from x and z, so a pattern runs on unbroken across separate pieces. The paint gives
 * the broad colour, and the texture multiplies fine detail into it. The ripple texture is computed
 * here and has to meet itself at the tile's edges.
 */
#include "content/courts/stage/ground.h"

#include "content/courts/stage/noise.h"
#include "engine/render/texture.h"

namespace {

constexpr TextureOptions kTiling{.repeat = true, .mipmaps = true};
constexpr int kRipplePixels = 512;
constexpr float kRippleTileMetres = 7.0f;
constexpr int kRipplesPerTile = 13;
// Even, so that a row of vertices falls on 0.5, where Graded returns 0.
constexpr int kSandCells = 20;
constexpr int kFloorPixels = 256;

// The counts that scale uv are also handed to Noise, and the two must match for the noise to wrap
// at the tile's edge.
float TiledNoise(Vec2 uv, glm::ivec2 features) { return Noise(uv * Vec2(features), features); }

// From 0 on a crest to 1 in a trough: a gentle slope up, a sharp one down, dying out in patches.
float RippleDepth(Vec2 uv) {
    const float bend = 1.5f * TiledNoise(uv, {5, 3}) + 0.5f * TiledNoise(uv, {14, 8});
    // Both factors are whole numbers, so crossing a tile adds 13 or 2 full turns, which fract
    // drops, and no seam shows. The x term slants the ripples.
    const float phase = glm::fract(uv.y * kRipplesPerTile + uv.x * 2.0f + bend);
    // Climbs to 0.86 at phase 0.86 and falls back to 0 at 1; the last smoothstep has its edges
    // reversed to run downward. At phase 0.5 it is about 0.34.
    const float profile = glm::smoothstep(0.0f, 0.8f, phase) * phase * glm::smoothstep(1.0f, 0.86f, phase);
    const float strength = glm::smoothstep(0.15f, 0.8f, TiledNoise(uv, {7, 11}));
    const float grain = TiledNoise(uv, {256, 256});
    return profile * (0.12f + 0.7f * strength) + 0.16f * grain + 0.5f * glm::smoothstep(0.95f, 1.0f, grain);
}

Bitmap PaintRipples(Color trough) {
    Bitmap ripples(kRipplePixels, kRipplePixels);
    for (int y = 0; y < kRipplePixels; ++y) {
        for (int x = 0; x < kRipplePixels; ++x) {
            // White leaves the paint under the texture as it is, so the crests keep the sand's own
            // colour.
            ripples.At(x, y) = Lerp(kWhite, trough, RippleDepth(Vec2(x, y) / float{kRipplePixels}));
        }
    }
    return ripples;
}

void AddGround(Stage& stage, TexturePtr texture, float tileMetres, Stage::Recipe shape) {
    const MaterialPtr material = Material::Lit();
    material->texture = std::move(texture);
    material->isGround = true;
    stage.Layer(
        "Ground", material,
        [tileMetres, shape = std::move(shape)](Sculptor& s) {
            s.Marking([&] { shape(s); }, [&](Vertex& v) { v.uv = Vec2(v.position.x, v.position.z) / tileMetres; });
        },
        Stage::Order::ByPlace);
}

// From `low` through 0 to `high`, in small steps near the court.
float Graded(float along, float low, float high) {
    // 0 in the middle and 1 at either end. With high = 40, along = 0.75 gives 0.5 * (0.3 + 0.175)
    // * 40 = 9.5, where even steps would give 20. `low` must be negative and `high` positive, or
    // the sheet folds back on itself.
    const float fromMiddle = std::abs(along * 2.0f - 1.0f);
    return (along < 0.5f ? low : high) * fromMiddle * (0.3f + 0.7f * fromMiddle * fromMiddle);
}

}  // namespace

void AddSand(Stage& stage, const Sand& sand) {
    const auto paint = [trough = sand.trough] { return PaintRipples(trough); };
    AddGround(
        stage, Texture::Painted(kRipplePixels, kRipplePixels, paint, kTiling), kRippleTileMetres, [sand](Sculptor& s) {
            s.Paint([&](Vec3 point) {
                // An oval, longer along the court: the change starts 2.5 out in x and 5.7 in z,
                // and is complete at 8.75 and 20.
                const float awayFromCourt = InverseLerp(4.0f, 14.0f, glm::length(Vec2(point.x * 1.6f, point.z * 0.7f)));
                return Lerp(
                    sand.light, sand.dark,
                    Noise(Vec2(point.x, point.z) * 0.3f) * (0.4f + 0.6f * awayFromCourt) + 0.25f * awayFromCourt);
            });
            const auto [low, high] = sand.area;
            s.Sheet(kSandCells, kSandCells,
                    [&](float u, float v) { return Vec3(Graded(u, low.x, high.x), 0.0f, Graded(v, low.y, high.y)); });
        });
}

void AddFootprints(Stage& stage, Color color) {
    constexpr int kOrder = -25;
    stage
        .Layer("Footprints", Material::Unlit(color.WithAlpha(0.3f), Blend::Alpha),
               [](Sculptor& s) {
                   for (const Spot& start : {Spot{-3.4f, -10.4f, 52}, {3.6f, -8.3f, -100}}) {
                       const auto trail = s.At(start);
                       for (int step = 0; step < 7; ++step) {
                           // Feet alternate 0.1 to either side of a path that bends with the
                           // square of the step; the 3 degrees added per step below turn the
                           // prints along with it.
                           const Vec3 place((step % 2 == 0 ? 0.1f : -0.1f) + 0.012f * step * step, 0.01f, step * 0.38f);
                           const auto lying = s.Place(place, {90, step * 3.0f, 0});
                           s.Medallion({0, 0.045f, 0}, {0.05f, 0.075f}, kWhite, kWhite.WithAlpha(0.7f), 8);
                           s.Medallion({0, -0.075f, 0}, {0.036f, 0.04f}, kWhite, kWhite.WithAlpha(0.7f), 6);
                       }
                   }
               })
        .sortOrder = kOrder;
}

void AddFloor(Stage& stage, const Floor& floor) {
    const TexturePtr tiles = Texture::FromSvg("courts/" + floor.pattern, kFloorPixels, kFloorPixels, kTiling);
    AddGround(stage, tiles, floor.tileMetres, [floor](Sculptor& s) {
        const Rect &area = floor.area, &hole = floor.hole;
        s.Paint(floor.color);
        // The area minus the hole, as four strips: two take the full depth on either side, and two
        // fill the hole's width before and behind it. The hole must lie inside the area; where it
        // touches an edge, that strip has no size.
        for (const Rect& side : {Rect{area.min, {hole.min.x, area.max.y}}, Rect{{hole.max.x, area.min.y}, area.max},
                                 Rect{{hole.min.x, area.min.y}, {hole.max.x, hole.min.y}},
                                 Rect{{hole.min.x, hole.max.y}, {hole.max.x, area.max.y}}}) {
            s.Plane({side.Center().x, 0, side.Center().y}, side.Size());
        }
    });
}
