#pragma once

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace engine {

class DrawList;
struct View;

// Lines over the world for the makers' eyes, each lasting the frame it is asked for in. Off until shown.
namespace DebugLines {

void SetShown(bool shown);
bool Shown();

void Line(const Vec3& from, const Vec3& to, Color color);
void Box(const Vec3& centre, const Vec3& size, Color color);
void Sphere(const Vec3& centre, float radius, Color color);

// For the device.
void Build(DrawList& list, const View& view);

}  // namespace DebugLines
}  // namespace engine
