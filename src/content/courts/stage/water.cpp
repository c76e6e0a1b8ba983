/*
 * Makes a sea of widening rings around a closed coast, textured with wavelets from repeating
 * noise, and for an island adds a see-through band of surf. AddRings places the vertices through
 * Offshore and then replaces their uv with metres along and out from the shore; AddSea depends on
 * those metres to fade from shallow to deep. The sea and surf recipes round the same coast in the
 * same way, so their shorelines match.
 */
#include "content/courts/stage/water.h"

#include "content/courts/stage/noise.h"
#include "engine/render/texture.h"

namespace {

constexpr int kWaveletPixels = 256;
constexpr int kCoastRoundings = 3;
constexpr float kSeaHeight = 0.02f;
// Higher than the sea, so that the two sheets do not compete for the same depth.
constexpr float kSurfHeight = 0.04f;
// After the clouds at -29 and before the halos at -10.
constexpr int kSurfOrder = -20;
// Metres out to sea; these match courts/surf.glsl.
constexpr std::array kSurfEdges{-2.6f, 7.0f};
constexpr std::array kSeaRings{0.0f, 6.0f, 16.0f, 36.0f, 90.0f, 250.0f, 800.0f};

Bitmap PaintWavelets() {
    Bitmap wavelets(kWaveletPixels, kWaveletPixels);
    for (int y = 0; y < kWaveletPixels; ++y) {
        for (int x = 0; x < kWaveletPixels; ++x) {
            const Vec2 uv = Vec2(x, y) / float{kWaveletPixels};
            // The scale equals the period, so the texture tiles without a seam. More features down
            // than across draws them out sideways.
            const float swell = Noise(uv * Vec2(5, 12), {5, 12});
            const float streak = Noise(uv * Vec2(16, 56) + Vec2(0, swell * 2), {16, 56});
            // At a swell of 0.5, a streak above 0.84 gives 0.7 + 0.075 = 0.775, and one below 0.76
            // only 0.075.
            wavelets.At(x, y) =
                kWhite.Shaded(glm::smoothstep(0.76f, 0.84f, streak) * (0.4f + 0.6f * swell) + 0.15f * swell);
        }
    }
    return wavelets;
}

std::vector<Vec2> Rounded(std::vector<Vec2> outline) {
    for (int pass = 0; pass < kCoastRoundings; ++pass) {
        std::vector<Vec2> cut;
        for (size_t i = 0; i < outline.size(); ++i) {
            // Cutting each edge at a quarter and three quarters drops the corners and doubles the
            // points: 4 become 32 in three passes.
            for (const float along : {0.25f, 0.75f})
                cut.push_back(Lerp(outline[i], outline[(i + 1) % outline.size()], along));
        }
        outline = std::move(cut);
    }
    return outline;
}

// Square to the shore close by, and straight away from the court farther out, so that rings never cross.
Vec3 Offshore(const std::vector<Vec2>& coast, size_t index, float metres, float height) {
    const size_t count = coast.size();
    const Vec2 shore = coast[index % count];
    // Both neighbours must differ and the shore must not pass through the origin, or normalizing
    // fails. The order of the points decides which side is out: going from (-5, -9) to (-5, 9),
    // out is -x.
    const Vec2 along = glm::normalize(coast[(index + 1) % count] - coast[(index + count - 1) % count]);
    // A ring at 36 m goes 4 m square to the shore and 32 m away from the origin; one at -2.6 m
    // lies inland.
    const float square = std::min(metres, 4.0f);
    const Vec2 point = shore + Vec2(-along.y, along.x) * square + glm::normalize(shore) * (metres - square);
    return {point.x, height, point.y};
}

// Rings around the coast, with u in metres along the shore and v in metres out.
void AddRings(Sculptor& s, const std::vector<Vec2>& coast, std::span<const float> rings, float height) {
    const int columns = static_cast<int>(coast.size());
    const int rows = static_cast<int>(rings.size()) - 1;
    // Holds one entry more than the coast has points: the last is the whole length, so u does not
    // fall back to 0 at the seam.
    std::vector<float> walked{0.0f};
    for (int i = 0; i < columns; ++i)
        walked.push_back(walked.back() + glm::distance(coast[i], coast[(i + 1) % columns]));
    s.Marking(
        [&] {
            s.Sheet(columns, rows, [&](float u, float v) {
                return Offshore(coast, RoundToInt(u * columns), rings[RoundToInt(v * rows)], height);
            });
        },
        [&](Vertex& v) {
            // The sheet's stored v runs opposite to the one it passes to the callback, hence 1 -
            // v.
            v.uv = {walked[RoundToInt(v.uv.x * columns)], rings[RoundToInt((1 - v.uv.y) * rows)]};
        });
}

void AddSea(Stage& stage, std::vector<Vec2> coast, float height, const Water& water) {
    const MaterialPtr material = Material::WithShader("courts/sea");
    material->SetColor("_Crest", water.crest);
    material->texture =
        Texture::Painted(kWaveletPixels, kWaveletPixels, PaintWavelets, {.repeat = true, .mipmaps = true});
    stage.Layer(
        "Sea", material,
        [=](Sculptor& s) {
            // The marking inside AddRings is done by now, so uv.y is in metres: 6 m out on a 30 m
            // shelf gives 0.2.
            s.Marking([&] { AddRings(s, Rounded(coast), kSeaRings, height); },
                      [&](Vertex& v) { v.color = Lerp(water.shallow, water.deep, v.uv.y / water.shelfMetres); });
        },
        Stage::Order::ByPlace);
}

}  // namespace

void AddCoast(Stage& stage, std::vector<Vec2> coast, const Water& water) {
    AddSea(stage, coast, kSeaHeight, water);
    const MaterialPtr surf = Material::WithShader("courts/surf", Blend::Alpha);
    surf->SetColor("_Shallows", Lerp(water.shallow, water.foam, 0.25f))
        .SetColor("_Foam", water.foam)
        .SetColor("_WetSand", water.wetSand);
    stage.Layer("Surf", surf, [=](Sculptor& s) { AddRings(s, Rounded(coast), kSurfEdges, kSurfHeight); }).sortOrder =
        kSurfOrder;
}

void AddOpenSea(Stage& stage, float height, const Water& water) {
    // The rings start at this outline, which leaves a hole of 10 by 18 m, less its rounded
    // corners, around the origin.
    AddSea(stage, {{-5, -9}, {-5, 9}, {5, 9}, {5, -9}}, height, water);
}
