/*
 * Draws a made-up scene of skinned figures, still scenery and an overlay, and times its frames at
 * 4 samples and at 1. The pipeline is set before anything is drawn, then the camera, figures,
 * scenery and panels are added, and TimeDrawnFrames runs the loop. The figures share one mesh and
 * the props another.
 */
#include <benchmark/benchmark.h>

#include "engine/render/camera.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/overlay_renderer.h"
#include "engine/render/rendering.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/render/sprite.h"
#include "engine/runtime/engine.h"
#include "engine/scene/object.h"
#include "support/frame_times.h"

namespace engine {
namespace {

// Sixty pictures, covering a sixth of the screen.
class Panels : public OverlayRenderer {
    void BuildOverlay(DrawList& list) override {
        const TextureRegion& picture = Sprite::Named("icons/coin").Image(0.3f);
        list.SetStyle({.texture = picture.texture});
        // Twelve columns by five rows, 44 apart: picture 0 goes to (30, 760) and picture 59 to
        // (514, 936).
        for (int i = 0; i < 60; ++i) {
            list.AddPicture({30 + i % 12 * 44, 760 + i / 12 * 44, 0}, kRight * 19.0f, kUp * 19.0f, picture, kWhite);
        }
    }
};

void AddFigures() {
    MeshData body = MeshBuilder().Ellipsoid({0, 0.9f, 0}, {0.3f, 0.9f, 0.3f}, 78).Take();
    body.inverseBinds = {Mat4(1.0f), Mat4(1.0f)};
    // Each vertex is weighted half to bone 0 and half to bone 1, so the skinning blends two
    // matrices. This needs the finished vertex list, and must be set before the mesh takes the
    // data.
    body.skin.assign(body.vertices.size(), {{0, 1}, {0.5f, 0.5f}});
    const MeshPtr mesh = Mesh::From(std::move(body));
    for (const Vec3& place : {Vec3(-2, 0, -4), Vec3(2, 0, -2), Vec3(-2, 0, 2), Vec3(2, 0, 4)}) {
        Object& figure = Object::Create("Figure");
        figure.SetPosition(place);
        figure.Add<SkinnedMeshRenderer>(mesh, Material::Lit(), Shadow::Moving);
    }
}

void AddScenery() {
    const MaterialPtr sand = Material::Lit(Color::Hex(0xF7DFA5));
    sand->isGround = true;
    Object::Create("Ground").Add<MeshRenderer>(MeshBuilder().Plane({}, {200, 200}).Build(), sand);
    const MeshPtr boulder = MeshBuilder().Sphere({0, 0.5f, 0}, 0.5f, 26).Build();
    for (int i = 0; i < 60; ++i) {
        Object& prop = Object::Create("Prop");
        // Ten to a row and six rows: x runs from -6.3 to 6.3 and z from 9 to 19.
        prop.SetPosition({i % 10 * 1.4f - 6.3f, 0, 9 + i / 10 * 2});
        prop.Add<MeshRenderer>(boulder, Material::Lit(Color::Hex(0x4CCB4A)), Shadow::Still);
    }
}

// 24,000 skinned triangles with their shadows, 36,000 of scenery, the sky and an overlay, at 540 x 960.
void DrawnFrameOfSixtyThousandTriangles(benchmark::State& state) {
    Engine run({});
    Rendering::SetPipeline({.samples = static_cast<int>(state.range(0))});
    Object& camera = Object::Create("Camera");
    camera.Add<Camera>();
    camera.SetPosition({0, 8, -13.7f});
    // The direction depends on where the camera stands, so the position has to be set first.
    camera.LookAt({0, 2, 0});
    AddFigures();
    AddScenery();
    Object::Create("Overlay").Add<Panels>();
    TimeDrawnFrames(state, run);
}
BENCHMARK(DrawnFrameOfSixtyThousandTriangles)->ArgName("samples")->Arg(4)->Arg(1)->Apply(AsDrawnFrames);

}  // namespace
}  // namespace engine
