#pragma once

#include <string>

#include "engine/render/debug_lines.h"
#include "kit/prelude.h"

// Components for a scene's authors. None of them affects the game.
namespace VARNOKGameKit {

class Comments : public Component {
public:
    std::string developerComment = "Coucou";
};

enum class GizmosType { Sphere, Cube };

// Marks its object's place among the makers' lines.
class Gizmos_ShowInSceneView : public Component {
public:
    bool display = false;
    GizmosType type = GizmosType::Sphere;
    // Across.
    float size = 1.0f;
    Color color;

private:
    void OnLateFrame() override {
        if (!display) return;
        if (type == GizmosType::Sphere) return DebugLines::Sphere(Self().Position(), size / 2.0f, color);
        DebugLines::Box(Self().Position(), Vec3(size), color);
    }
};

namespace EditorUtils {

class SaveForcing : public Component {};

}  // namespace EditorUtils
}  // namespace VARNOKGameKit
