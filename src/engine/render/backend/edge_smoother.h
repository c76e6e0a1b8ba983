#pragma once

#include "engine/render/backend/painter.h"
#include "engine/render/backend/render_target.h"

namespace engine {

// Anti-aliasing for a picture drawn at one sample a pixel: one pass over it blends the steps along its edges. On a
// software rasteriser this costs a fraction of what multisampling does.
class EdgeSmoother {
public:
    explicit EdgeSmoother(Painter& painter);

    // Copies what was drawn into `source` to `area` of a framebuffer, stretched or mirrored as the area says.
    void Copy(RenderTarget& source, GLuint framebuffer, PixelArea area);

private:
    Painter& painter_;
    Material material_{"engine/smooth_edges"};
    MeshPtr wholeTarget_;
    gl::Framebuffer picture_;
};

}  // namespace engine
