/*
 * Derives a world-to-clip matrix from a view and cuts it into six planes for testing bounding
 * spheres.
 */
#include "engine/render/view.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/mesh.h"

namespace engine {

Mat4 View::WorldToClip() const {
    // The inverse of the view's own placement: a point is first moved by -position, then turned by
    // the conjugate, which undoes a unit rotation.
    return projection * glm::translate(glm::mat4_cast(glm::conjugate(rotation)), -position);
}

float View::HeightAcross(float distance) const {
    const bool isPerspective = projection[3][3] == 0.0f;
    // An orthographic picture is equally high at every distance, so distance counts only in
    // perspective: with projection[1][1] at 2, a distance of 10 shows 2 * 10 / 2 = 10.
    return 2.0f * (isPerspective ? distance : 1.0f) / projection[1][1];
}

Frustum::Frustum(const View& view) {
    const Mat4 rows = glm::transpose(view.WorldToClip());
    // A point is inside when -w <= x <= w, and likewise for y and z, so each sum or difference of
    // rows is a plane facing inwards.
    planes_ = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1],
               rows[3] - rows[1], rows[3] + rows[2], rows[3] - rows[2]};
    // Unit normals turn the dot product in Touches into a distance that can be compared with a
    // radius.
    for (Vec4& plane : planes_) plane /= glm::length(Vec3(plane));
}

bool Frustum::Touches(const BoundingSphere& sphere) const {
    const Vec4 centre(sphere.centre, 1.0f);
    return std::ranges::all_of(planes_, [&](Vec4 plane) { return glm::dot(plane, centre) >= -sphere.radius; });
}

}  // namespace engine
