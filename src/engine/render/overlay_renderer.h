#pragma once

#include "engine/render/census.h"
#include "engine/render/draw_list.h"
#include "engine/scene/component.h"

namespace engine {

// The base of what is painted over the world while it is live, always at the screen's full resolution.
class OverlayRenderer : public Component {
public:
    // Higher is painted later.
    int sortOrder = 0;

    // In pixels from the screen's bottom left; z is ignored. Called on drawn frames only.
    virtual void BuildOverlay(DrawList& list) = 0;

private:
    Census<OverlayRenderer> census_{this};
};

}  // namespace engine
