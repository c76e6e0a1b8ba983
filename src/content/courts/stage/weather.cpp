/*
 * Scatters flat flakes through a box and hands their motion to a shader as settings. A flake's
 * corners all share one position, and their offsets from it travel in uv.
 */
#include "content/courts/stage/weather.h"

namespace {

constexpr float kCeiling = 13.0f;
constexpr Rect kReach{{-13.0f, 2.0f}, {13.0f, 26.0f}};
constexpr Rect kKeptClear{{-5.0f, -10.0f}, {5.0f, 9.0f}};

void AddFlake(Sculptor& s, const Weather& weather) {
    const Vec2 spot{s.dice.Range(kReach.min.x, kReach.max.x), s.dice.Range(kReach.min.y, kReach.max.y)};
    // Flakes over the court are dropped, not drawn again: 70 of 624 square metres, so about one in
    // nine of `count` is missing.
    if (kKeptClear.Contains(spot)) return;
    const Vec3 place(spot.x, s.dice.Range(0, kCeiling), spot.y);
    // Needs at least one colour in the list.
    const Color color = weather.colors[s.dice.Index(weather.colors.size())];
    const Vec2 radii(weather.flakeMetres * s.dice.Range(0.7f, 1.2f));
    s.Marking([&] { s.Medallion({}, radii, color, color, weather.tumble > 0 ? 4 : 6); },
              [&](Vertex& vertex) {
                  // Save the offset first: the next line overwrites the position it comes from.
                  vertex.uv = vertex.position;
                  vertex.position = place;
              });
}

}  // namespace

void AddWeather(Stage& stage, const Weather& weather) {
    const MaterialPtr material = Material::WithShader("courts/weather");
    material->SetFloat("_Fall", weather.fall).SetFloat("_Ceiling", kCeiling).SetFloat("_Tumble", weather.tumble);
    material->doubleSided = true;
    // Its flakes fall from the top to the bottom of their column, so it is culled whole.
    stage
        .Layer("Weather", material,
               [weather](Sculptor& s) {
                   for (int flake = 0; flake < weather.count; ++flake) AddFlake(s, weather);
               })
        .cullsRunsWithin.reset();
}
