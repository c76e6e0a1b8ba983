#pragma once

#include <optional>

#include "engine/render/backend/render_target.h"
#include "engine/render/backend/shadow_painter.h"

namespace engine {

// Paints a render queue: solid things, the sky behind them, shadows, then what is seen through.
class WorldPainter {
public:
    struct Job {
        RenderTarget& target;
        int width = 0;
        int height = 0;
        std::optional<Color> background;  // none: the sky
        int stillShadowPixels = 0;        // 0: still things cast no shadow
        bool movingShadows = false;
    };

    explicit WorldPainter(Painter& painter);

    void Paint(RenderQueue& queue, const Job& job);

private:
    void PaintSolid(const RenderQueue& queue, int height);
    void PaintTranslucent(const RenderQueue& queue, int height);

    Painter& painter_;
    ShadowPainter shadows_;
    MeshPtr skyDome_;
    Material sky_{"engine/sky"};
};

}  // namespace engine
