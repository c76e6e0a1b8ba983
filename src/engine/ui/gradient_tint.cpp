/*
 * Multiplies vertex colours by a blend of two, chosen by position along a direction across the
 * rectangle.
 */
#include "engine/ui/gradient_tint.h"

#include "engine/ui/ui_mesh.h"

namespace engine {

void GradientTint::SetColors(Color first, Color second) {
    first_ = first;
    second_ = second;
    InvalidateGraphic();
}

void GradientTint::Alter(std::vector<UiMesh>& meshes) const {
    const Rect rect = Area().LocalRect();
    // Half the rectangle's extent along direction_: 100 by 40 with (0, -1) gives 20, so t is 0 at
    // the top and 1 at the bottom.
    const float reach = glm::dot(rect.Size() * 0.5f, glm::abs(direction_));
    for (UiMesh& mesh : meshes) {
        for (UiVertex& vertex : mesh.vertices) {
            const float t = InverseLerp(-reach, reach, glm::dot(vertex.position - rect.Center(), direction_));
            vertex.color = vertex.color * Lerp(first_, second_, t);
        }
    }
}

}  // namespace engine
