/*
 * Poses a mesh on the processor and hands the queue vertices already in world space. For each
 * submission it works out the bone matrices, bounds the posed mesh with them, and fills the room
 * the queue returns. Posed takes the same path without a queue.
 */
#include "engine/render/skinned_mesh_renderer.h"

#include "engine/render/render_queue.h"
#include "engine/scene/object.h"

namespace engine {
namespace {

Mat4 Blended(std::span<const Mat4> matrices, const SkinWeights& skin) {
    Mat4 sum = matrices[skin.bones[0]] * skin.weights[0];
    for (std::size_t i = 1; i < skin.bones.size(); ++i) {
        // Unused slots are skipped, so their bone indices are never looked up. The first slot is
        // used whatever its weight.
        if (skin.weights[i] > 0.0f) sum += matrices[skin.bones[i]] * skin.weights[i];
    }
    return sum;
}

// Every posed vertex lies between places to which single bones would carry it.
BoundingSphere Reach(const BoundingSphere& atRest, std::span<const Mat4> matrices) {
    BoundingSphere reach = atRest.Transformed(matrices.front());
    for (const Mat4& matrix : matrices) {
        const BoundingSphere carried = atRest.Transformed(matrix);
        // The centre stays at the first matrix's sphere and only the radius grows: a sphere of
        // radius 1 carried 2 metres away needs a radius of 3. There must be at least one matrix,
        // which BoneMatrices ensures.
        reach.radius = std::max(reach.radius, glm::distance(reach.centre, carried.centre) + carried.radius);
    }
    return reach;
}

}  // namespace

void SkinnedMeshRenderer::SetBlendShapeWeight(int shape, float weight) {
    ENSURE(shape >= 0, "blend shapes count from 0");
    // Setting shape 3 first makes room for four weights, the others 0.
    if (shape >= std::ssize(blendShapeWeights_)) blendShapeWeights_.resize(shape + 1);
    blendShapeWeights_[shape] = weight;
}

float SkinnedMeshRenderer::BlendShapeWeight(int shape) const {
    return shape >= 0 && shape < std::ssize(blendShapeWeights_) ? blendShapeWeights_[shape] : 0.0f;
}

std::vector<Vertex> SkinnedMeshRenderer::Posed() const {
    std::vector<Vertex> posed(mesh->Data().vertices.size());
    Pose(BoneMatrices(), posed);
    return posed;
}

void SkinnedMeshRenderer::SubmitMesh(RenderQueue& queue, MeshDraw draw) {
    // Must be set before AddPosed, which files copies of the draw.
    draw.simplifies = true;
    const std::vector<Mat4> matrices = BoneMatrices();
    const std::span<Vertex> posed = queue.AddPosed(draw, Reach(mesh->Extent(), matrices));
    // No room is returned when neither the body nor its shadow is in view, which saves the posing.
    if (!posed.empty()) Pose(matrices, posed);
}

std::vector<Mat4> SkinnedMeshRenderer::BoneMatrices() const {
    const std::vector<Mat4>& inverseBinds = mesh->Data().inverseBinds;
    // Starts every slot with the object's own matrix, which remains where a bone is missing. A
    // mesh without bind poses still gets one matrix, so Reach has something to start from.
    std::vector<Mat4> matrices(std::max<std::size_t>(1, inverseBinds.size()), Self().WorldMatrix());
    for (std::size_t i = 0; i < std::min(bones.size(), inverseBinds.size()); ++i) {
        // Read from right to left: the inverse bind takes a vertex into the bone's resting space,
        // and the bone's matrix takes it from there into the world.
        if (bones[i]) matrices[i] = bones[i]->WorldMatrix() * inverseBinds[i];
    }
    return matrices;
}

void SkinnedMeshRenderer::Pose(std::span<const Mat4> matrices, std::span<Vertex> posed) const {
    const MeshData& data = mesh->Data();
    std::ranges::copy(data.vertices, posed.begin());
    // The offsets are in the mesh's own space, so they must be added before the matrices are
    // applied.
    ApplyBlendShapes(posed);
    for (std::size_t i = 0; i < posed.size(); ++i) {
        const Mat4 matrix = data.skin.empty() ? Self().WorldMatrix() : Blended(matrices, data.skin[i]);
        posed[i].position = matrix * Vec4(posed[i].position, 1.0f);
        // The 3x3 part leaves out the translation, which must not affect a direction.
        posed[i].normal = glm::mat3(matrix) * posed[i].normal;
    }
}

void SkinnedMeshRenderer::ApplyBlendShapes(std::span<Vertex> vertices) const {
    const std::vector<BlendShape>& shapes = mesh->Data().blendShapes;
    for (std::size_t shape = 0; shape < std::min(shapes.size(), blendShapeWeights_.size()); ++shape) {
        // A weight of 50 adds half of each offset. Normals are left as they are.
        const float share = blendShapeWeights_[shape] / kFullWeight;
        if (share == 0.0f) continue;
        for (std::size_t i = 0; i < vertices.size(); ++i) vertices[i].position += shapes[shape].offsets[i] * share;
    }
}

}  // namespace engine
