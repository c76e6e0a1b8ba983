/*
 * Puts the fixed equipment of a court on a Stage: tape, net, referee's chair and boards. Nothing
 * is built directly; AddCourtGear hands the stage recipes that build their part when given a
 * Sculptor. Those that need `gear` copy it, so they don't rely on the caller's object living on.
 * The boards and their lettering are separate recipes, and both walk EachBoard so that their
 * frames agree. x runs across the court and z along it, with the net at z = 0.
 */
#include "content/courts/stage/court_gear.h"

#include "content/courts/stage/spectators.h"
#include "engine/render/texture.h"

using namespace Paints;

namespace {

constexpr Vec2 kHalfCourt{3.5f, 7.0f};
constexpr float kTapeWidth = 0.11f;
constexpr float kTapeHeight = 0.012f;

constexpr float kPostX = 4.1f;
constexpr float kNetTop = 2.0f;
constexpr float kNetBottom = 1.05f;
// Between the sideline at 3.5 and the posts at 4.1; Post bridges the last 0.3 with cords.
constexpr float kNetHalfWidth = 3.8f;
constexpr float kNetCell = 0.158f;

constexpr Vec2 kBoardSize{2.3f, 0.62f};
constexpr float kBoardLean = 14.0f;
constexpr int kDecalOrder = -15;
// x, z and turn. The order matters: shade and lettering alternate with the index, so neighbours
// have to follow each other here.
constexpr std::array<Spot, 10> kBoards{{
    {-5.7f, 2.6f, -90},
    {-5.7f, 5.0f, -90},
    {-5.7f, 7.4f, -90},
    {-4.7f, 9.55f, -42},
    {-2.45f, 10.4f},
    {0, 10.4f},
    {2.45f, 10.4f},
    {4.7f, 9.55f, 42},
    {5.7f, 7.4f, 90},
    {5.7f, 5.0f, 90},
}};

void Tape(Sculptor& s, const CourtGear& gear) {
    s.Paint(gear.tape);
    for (const float side : {-1.0f, 1.0f}) {
        s.Plane({side * kHalfCourt.x, kTapeHeight, 0}, {kTapeWidth, 2 * kHalfCourt.y + kTapeWidth});
        s.Plane({0, kTapeHeight, side * kHalfCourt.y}, {2 * kHalfCourt.x, kTapeWidth * 1.3f});
        // Rounds off the corner where two tapes meet: their outer corner is about 0.09 away,
        // within the radius of 0.13.
        for (const float end : {-1.0f, 1.0f}) s.Disc({side * kHalfCourt.x, kTapeHeight, end * kHalfCourt.y}, 0.13f, 10);
    }
}

// Builds the post at +x only; NetFrame mirrors it for the other side.
void Post(Sculptor& s, const CourtGear& gear) {
    s.Paint(kSteel).Rod({kPostX, 0, 0}, {kPostX, kNetTop + 0.15f, 0}, 0.05f, 8);
    s.Paint(gear.pads).Sphere({kPostX, kNetTop + 0.18f, 0}, 0.085f, 10);
    s.Lathe({kPostX, 0, 0}, {{0.2f, 0}, {0.15f, 0.1f}, {0.15f, 1.55f}, {0.12f, 1.63f}, {0, 1.65f}}, 12);
    s.Paint(kWhite);
    // A radius of 0.157 is just outside the pad's 0.15, so the white bands show.
    for (const float y : {0.4f, 1.2f}) s.Rod({kPostX, y, 0}, {kPostX, y + 0.12f, 0}, 0.157f, 12);
    for (const float y : {kNetBottom, kNetTop - 0.04f}) s.Rod({kNetHalfWidth, y, 0}, {kPostX, y, 0}, 0.014f, 4);
    s.Box({kNetHalfWidth, (kNetTop + kNetBottom) / 2, 0}, {0.06f, kNetTop - kNetBottom, 0.03f});
}

void Antenna(Sculptor& s) {
    constexpr float kBand = 0.2f;
    for (int band = 0; band < 8; ++band) {
        // Eight bands of 0.2 run from 1.05 to 2.65, which is 0.65 above the net. They stand over
        // the sideline, just off the plane of the weave.
        const Vec3 foot(kHalfCourt.x, kNetBottom + band * kBand, -0.03f);
        s.Paint(band % 2 == 0 ? kWhite : kRed).Rod(foot, foot + kUp * kBand, 0.02f, 5);
    }
}

void NetFrame(Sculptor& s, const CourtGear& gear) {
    for (const float side : {-1.0f, 1.0f}) {
        const auto mirrored = s.Place({}, {}, {side, 1, 1});
        Post(s, gear);
        Antenna(s);
    }
    s.Glowing([&] { s.Paint(kWhite).Box({0, kNetTop - 0.06f, 0}, {2 * kNetHalfWidth, 0.12f, 0.04f}); }, 0.5f);
    s.Paint(gear.pads).Box({0, kNetBottom, 0}, {2 * kNetHalfWidth, 0.06f, 0.03f});
}

void RefereeChair(Sculptor& s, const CourtGear& gear) {
    constexpr float kSeat = 1.55f;
    const auto placed = s.At({kPostX + 0.75f, 0.15f, 72});
    s.Paint(kWhite);
    for (const float x : {-1.0f, 1.0f}) {
        for (const float z : {-1.0f, 1.0f}) s.Rod({0.4f * x, 0, 0.42f * z}, {0.26f * x, kSeat, 0.2f * z}, 0.035f);
        s.Rod({0.34f * x, 0.7f, -0.32f}, {0.34f * x, 0.7f, 0.32f}, 0.025f);
    }
    // The lower steps are wider and further out, following the slant of the legs.
    for (const float y : {0.35f, 0.75f, 1.13f}) s.Box({0, y, -0.42f + y * 0.13f}, {0.72f - y * 0.12f, 0.04f, 0.16f});
    s.Paint(gear.pads).RoundedBox({0, kSeat, 0}, {0.66f, 0.1f, 0.56f}, 0.04f, 1);
    s.RoundedBox({0, kSeat + 0.28f, 0.26f}, {0.62f, 0.5f, 0.08f}, 0.035f, 1);
    Referee(s, {.size = 1.05f, .y = kSeat + 0.04f});
}

// Calls `build` in the frame of each board's face.
void EachBoard(Sculptor& s, const std::function<void(size_t index)>& build) {
    for (size_t index = 0; index < kBoards.size(); ++index) {
        const auto placed = s.At(kBoards[index]);
        // This moves the origin to the centre of the face, so the board leans about its middle and
        // `build` can centre what it adds.
        const auto leaning = s.Place({0, kBoardSize.y / 2, 0}, {kBoardLean, 0, 0});
        build(index);
    }
}

void AddBoards(Stage& stage, const CourtGear& gear) {
    stage.Props([gear](Sculptor& s) {
        EachBoard(s, [&](size_t index) {
            const Color color = gear.boards.Shaded(index % 2 == 0 ? 0.86f : 1.0f);
            // The boards glow at 0.25 even when gear.glow is 0, and at 0.95 when it is 1.
            s.Glowing([&] { s.Paint(color).RoundedBox({}, Vec3(kBoardSize, 0.16f), 0.06f, 1); },
                      0.25f + 0.7f * gear.glow);
        });
    });
    const MaterialPtr decals = Material::Unlit(kWhite.WithAlpha(0.36f), Blend::Alpha);
    decals->texture = Texture::FromSvg("courts/boards", 256, 128, {.mipmaps = true});
    stage
        .Layer("Board Lettering", decals,
               [](Sculptor& s) {
                   EachBoard(s, [&](size_t index) {
                       // The boards share one texture, split into two halves: even boards take v
                       // from 0.5 to 1, odd ones from 0 to 0.5.
                       s.Marking(
                           [&] {
                               // 1 cm ahead of the box, whose front is at z = -0.08.
                               s.Pane({0, 0, -0.09f}, kBoardSize * 0.94f);
                           },
                           [&](Vertex& vertex) { vertex.uv.y = (vertex.uv.y + (index % 2 == 0)) / 2; });
                   });
               })
        .sortOrder = kDecalOrder;
}

}  // namespace

void AddNet(Stage& stage, const CourtGear& gear) {
    stage.Props([gear](Sculptor& s) { NetFrame(s, gear); });
    const MaterialPtr weave = Material::Unlit(gear.mesh.WithAlpha(0.55f), Blend::Alpha);
    weave->texture = Texture::FromSvg("courts/net", 32, 32, {.repeat = true, .mipmaps = true});
    weave->doubleSided = true;
    stage
        .Layer("Net", weave,
               [](Sculptor& s) {
                   const Vec2 size(2 * kNetHalfWidth, kNetTop - kNetBottom);
                   // Turns uv into counts of cells, 7.6 / 0.158 = 48.1 across and about 6 up,
                   // which is why the texture has to repeat.
                   s.Marking(
                       [&] {
                           s.Pane({0, (kNetTop + kNetBottom) / 2, 0}, size);
                       },
                       [&](Vertex& v) { v.uv *= size / kNetCell; });
               })
        .shadow = Shadow::Still;
}

void AddCourtGear(Stage& stage, const CourtGear& gear) {
    stage.Markings([gear](Sculptor& s) { s.Glowing([&] { Tape(s, gear); }, gear.glow); });
    stage.Props([gear](Sculptor& s) { RefereeChair(s, gear); });
    AddNet(stage, gear);
    AddBoards(stage, gear);
}
