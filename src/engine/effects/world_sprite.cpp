/*
 * Builds one picture from two half-axes, which is why the size, scaled by the object's world x and
 * y, is halved.
 */
#include "engine/effects/world_sprite.h"

#include "engine/scene/object.h"

namespace engine {

void WorldSprite::BuildGeometry(DrawList& list, const View& view) {
    const Quat facing = facesView ? view.rotation : Self().Rotation();
    const Vec2 half = size * Vec2(Self().WorldScale()) / 2.0f;
    list.AddPicture(Self().Position(), facing * kRight * half.x, facing * kUp * half.y, brush.Use(list), color);
}

}  // namespace engine
