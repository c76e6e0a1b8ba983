/*
 * Draws the light as one picture spanned by the view's own axes, with intensity scaling its alpha.
 */
#include "engine/effects/glow_light.h"

#include "engine/scene/object.h"

namespace engine {

void GlowLight::BuildGeometry(DrawList& list, const View& view) {
    list.AddPicture(Self().Position(), view.Right() * radius, view.Up() * radius, brush_.Use(list),
                    color.WithAlpha(color.a * intensity));
}

}  // namespace engine
