/*
 * Fills GPU buffers with the geometry and frame-wide shader values of a queue or flat list, then
 * turns meshes and batches into indexed draw calls. A Load has to come before the draws, since
 * their ranges are offsets into the buffers it filled, and the next Load overwrites what it shares
 * with the last. Both kinds of draw get their shader variant through Use and skip the draw when it
 * returns null. Draw calls are issued in DrawElements, which also counts the cost and decides when
 * a software rasteriser is handed its work.
 */
#include "engine/render/backend/painter.h"

#include <algorithm>
#include <span>

#include "engine/core/assert.h"
#include "engine/core/time.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

// Measured: handing over more often costs more than it gains.
constexpr std::size_t kTrianglesPerHandOver = 24000;

// Needs a current GL context, and so does constructing a Painter.
bool IsSoftwareRasteriser() {
    return std::string_view(reinterpret_cast<const char*>(glGetString(GL_RENDERER))).starts_with("llvmpipe");
}

// The Frame block of include/common.glsl.
struct FrameBlock {
    // Matrices and four-component vectors only, so the fields follow each other without padding.
    // Order and types have to match the shader's block, because the bytes are uploaded as they
    // are.
    Mat4 worldToClip{1.0f};
    Vec4 eyeAndTime{0.0f};
    Vec4 toSun{0.0f};
    Vec4 sun{0.0f};
    Vec4 shade{0.0f};
    Vec4 bounce{0.0f};
    Vec4 rim{0.0f};
    Vec4 groundShadow{0.0f};
    Vec4 shadowArea{0.0f};
    Vec4 zenith{0.0f};
    Vec4 horizon{0.0f};
    Vec4 skyGlow{0.0f};
    Vec4 toSkyGlow{0.0f};
    Vec4 haze{0.0f};
};

// Drops the colour's alpha, which leaves the fourth component free for an unrelated number, as
// zenith uses it for the blend height.
Vec4 Rgb(Color color, float fourth = 0.0f) { return {color.r, color.g, color.b, fourth}; }

// Spans are stored as reciprocals: haze from 20 to 120 gives 0.01 as its second component. The
// shadow span, the blend height and the distance between the haze ends must therefore not be zero,
// and both directions need a length to be normalised.
FrameBlock BlockFor(const View& view, const Lighting& light) {
    return {.worldToClip = view.WorldToClip(),
            .eyeAndTime = Vec4(view.position, Time::Now()),
            .toSun = Vec4(glm::normalize(light.toSun), 0.0f),
            .sun = Rgb(light.sun),
            .shade = Rgb(light.shade),
            .bounce = Rgb(light.bounce),
            .rim = Rgb(light.rim),
            .groundShadow = Rgb(light.groundShadow),
            .shadowArea = Vec4(light.shadowCentre, 1.0f / light.shadowSpan, light.groundHeight),
            .zenith = Rgb(light.zenith, 1.0f / light.skyBlendHeight),
            .horizon = Rgb(light.horizon),
            .skyGlow = Rgb(light.skyGlow),
            .toSkyGlow = Vec4(glm::normalize(light.toSkyGlow), 0.0f),
            .haze = {light.hazeStart, 1.0f / (light.hazeEnd - light.hazeStart), light.thickestHaze, 0.0f}};
}

// Binds the buffer to the same binding point that Program gives its Frame block, so all programs
// read the block last uploaded.
void Upload(GLuint buffer, const FrameBlock& block) {
    gl::Fill<FrameBlock>(GL_UNIFORM_BUFFER, buffer, {&block, 1}, GL_STREAM_DRAW);
    glBindBufferBase(GL_UNIFORM_BUFFER, gl::kFrameBlockBinding, buffer);
}

}  // namespace

// Only the flat layout can be set up once: its vertices start at the beginning of one buffer that
// is refilled in place, and batches differ only in their indices. The mesh layouts are pointed
// anew for each draw.
Painter::Painter() : isSoftware_(IsSoftwareRasteriser()) {
    glBindVertexArray(flatLayout_);
    glBindBuffer(GL_ARRAY_BUFFER, flatVertices_);
    gl::Point(gl::kPosition, 3, GL_FLOAT, sizeof(FlatVertex), offsetof(FlatVertex, position));
    gl::Point(gl::kUv, 2, GL_FLOAT, sizeof(FlatVertex), offsetof(FlatVertex, uv));
    gl::Point(gl::kColor, 4, GL_UNSIGNED_BYTE, sizeof(FlatVertex), offsetof(FlatVertex, color));
    gl::Point(gl::kParams, 4, GL_FLOAT, sizeof(FlatVertex), offsetof(FlatVertex, params));
}

// The stretches are copied because DrawTriangles looks up ranges in them long after this call.
void Painter::Load(const RenderQueue& queue) {
    Upload(frameBlock_, BlockFor(queue.view, queue.lighting));
    gl::Fill<Vertex>(GL_ARRAY_BUFFER, posedVertices_, queue.posedVertices, GL_STREAM_DRAW);
    gl::Fill<Mat4>(GL_ARRAY_BUFFER, instances_, queue.instances, GL_STREAM_DRAW);
    stretches_ = queue.stretches;
    LoadFlatGeometry(queue.flat);
}

// Replaces the frame block and flat geometry of a queue loaded before, so that queue has to be
// loaded again before more of it is drawn. The lighting fields stay zero, and the time is RealNow
// rather than Now.
void Painter::Load(const DrawList& list, const Mat4& toClip) {
    Upload(frameBlock_, {.worldToClip = toClip, .eyeAndTime = Vec4(Vec3(0.0f), Time::RealNow())});
    LoadFlatGeometry(list);
}

// The layout is bound first because the index buffer binding belongs to the vertex array;
// otherwise the fill would change whichever layout was bound last.
void Painter::LoadFlatGeometry(const DrawList& list) {
    glBindVertexArray(flatLayout_);
    gl::Fill(GL_ARRAY_BUFFER, flatVertices_, list.Vertices(), GL_STREAM_DRAW);
    gl::Fill(GL_ELEMENT_ARRAY_BUFFER, flatIndices_, list.Indices(), GL_STREAM_DRAW);
}

void Painter::Draw(const MeshDraw& draw, const Material& material, DeviceStore::Detail detail) {
    const bool instanced = draw.instances.count > 0;
    const Program* program =
        Use(material, material.texture.get(), {.instanced = instanced, .ground = material.isGround});
    if (!program) return;
    program->SetWorld(draw.world);
    program->SetAdditive(material.blend == Blend::Additive);
    gl::Switch(GL_CULL_FACE, !material.doubleSided);
    // Clockwise triangles face front. A mirroring matrix, such as a scale of (-1, 1, 1) with
    // determinant -1, reverses their winding, so the test is reversed with it and culling still
    // removes the back.
    glFrontFace(glm::determinant(glm::mat3(draw.world)) < 0.0f ? GL_CCW : GL_CW);

    glBindVertexArray(instanced ? instancedLayout_ : meshLayout_);
    PointAtVertices(draw);
    if (instanced) PointAtInstances(draw.instances);
    DrawTriangles(draw, detail);
}

void Painter::DrawTriangles(const MeshDraw& draw, DeviceStore::Detail detail) {
    const DeviceStore::Triangles& triangles = store.TrianglesOf(*draw.mesh, detail, draw.simplifies);
    // Recorded in the bound vertex array, so Draw must have bound the mesh's layout by now.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, triangles.indices);
    if (draw.stretches.count == 0)
        return DrawElements(0, triangles.indexCount, std::max<std::size_t>(draw.instances.count, 1));
    // Stretches are ranges in the full mesh's index list and would pick unrelated triangles from a
    // simplified one.
    ENSURE(detail == DeviceStore::Detail::Full, "a mesh drawn in part is drawn at full detail");
    for (const MeshDraw::Range stretch : std::span(stretches_).subspan(draw.stretches.first, draw.stretches.count)) {
        DrawElements(stretch.first, stretch.count, 1);
    }
}

// Sets culling and whether to blend, but leaves the blend function and depth test to the caller.
void Painter::Draw(const DrawList::Batch& batch) {
    const DrawStyle& style = batch.style;
    const Program* program = Use(style.material ? *style.material : plainFlat_, style.texture.get(), {});
    if (!program) return;
    program->SetAdditive(style.blend == Blend::Additive);
    glDisable(GL_CULL_FACE);
    gl::Switch(GL_BLEND, style.blend != Blend::Opaque);
    glBindVertexArray(flatLayout_);
    DrawElements(batch.firstIndex, batch.indexCount, 1);
}

// Makes the program current before setting properties, since uniforms go to the program in use;
// callers rely on that for their own setters. Whether the variant is textured follows from
// `texture` alone, whatever `features` said.
const Program* Painter::Use(const Material& material, Texture* texture, ShaderFeatures features) {
    features.textured = texture != nullptr;
    const Program& program = store.ProgramFor(material.shader, features);
    if (!program.Use()) return nullptr;
    program.SetProperties(material);
    if (texture) store.Bind(*texture);
    return &program;
}

void Painter::PointAtVertices(const MeshDraw& draw) {
    glBindBuffer(GL_ARRAY_BUFFER, draw.posedVertices.count > 0 ? posedVertices_ : store.VerticesOf(*draw.mesh));
    // Posed vertices of all draws share one buffer. With `first` at 100 the attributes start 100
    // vertices in, so the mesh's index 0 reads vertex 100 and its index list works unchanged.
    const std::size_t start = draw.posedVertices.first * sizeof(Vertex);
    gl::Point(gl::kPosition, 3, GL_FLOAT, sizeof(Vertex), start + offsetof(Vertex, position));
    gl::Point(gl::kNormal, 3, GL_FLOAT, sizeof(Vertex), start + offsetof(Vertex, normal));
    gl::Point(gl::kUv, 2, GL_FLOAT, sizeof(Vertex), start + offsetof(Vertex, uv));
    gl::Point(gl::kColor, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), start + offsetof(Vertex, color));
}

void Painter::PointAtInstances(MeshDraw::Range instances) {
    glBindBuffer(GL_ARRAY_BUFFER, instances_);
    for (GLuint column = 0; column < 4; ++column) {
        // A matrix attribute takes four consecutive locations, one per column. For the third
        // matrix (`first` 2) and the last column the offset is 2 * 64 + 3 * 16 = 176 bytes. The
        // divisor advances it once per instance instead of per vertex.
        const std::size_t offset = instances.first * sizeof(Mat4) + column * sizeof(Vec4);
        gl::Point(gl::kInstanceMatrix + column, 4, GL_FLOAT, sizeof(Mat4), offset);
        glVertexAttribDivisor(gl::kInstanceMatrix + column, 1);
    }
}

void Painter::DrawElements(std::size_t firstIndex, std::size_t indexCount, std::size_t copies) {
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                            gl::Offset(firstIndex * sizeof(std::uint32_t)), static_cast<GLsizei>(copies));
    ++cost.drawCalls;
    // 300 indices in 5 copies count as 500 triangles.
    cost.triangles += static_cast<int>(indexCount / 3 * copies);
    waitingTriangles_ += indexCount / 3 * copies;
    if (waitingTriangles_ >= kTrianglesPerHandOver) HandOver();
}

// On a tiled graphics chip the same call would only cost memory traffic.
void Painter::HandOver() {
    if (isSoftware_) glFlush();
    waitingTriangles_ = 0;
}

// The corners run clockwise, the winding Draw takes as front for an unmirrored matrix.
MeshPtr WholeTargetQuad() { return MeshBuilder().Quad({-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}).Build(); }

}  // namespace engine
