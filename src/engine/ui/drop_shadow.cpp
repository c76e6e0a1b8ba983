/*
 * Copies a graphic's built meshes, offsets and recolours the copies, and puts them first so they
 * are painted beneath.
 */
#include "engine/ui/drop_shadow.h"

#include "engine/ui/ui_mesh.h"

namespace engine {

void DropShadow::SetColor(Color color) {
    color_ = color;
    InvalidateGraphic();
}

void DropShadow::Alter(std::vector<UiMesh>& meshes) const {
    std::vector<UiMesh> shadows = meshes;
    for (UiMesh& shadow : shadows) {
        for (UiVertex& vertex : shadow.vertices) {
            vertex.position += offset_;
            // Translucent vertices cast fainter shadows: 0.5 times 0.5 gives 0.25.
            vertex.color = color_.WithAlpha(color_.a * vertex.color.a);
        }
    }
    meshes.insert(meshes.begin(), shadows.begin(), shadows.end());
}

}  // namespace engine
