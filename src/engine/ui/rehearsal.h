#pragma once

#include "engine/render/overlay_renderer.h"

namespace engine {

// Prepares the pictures and glyphs of every graphic beneath its object, hidden or not, on the first frame drawn
// after it goes live. What then appears in the middle of play causes no hitch.
class Rehearsal final : public OverlayRenderer {
public:
    Rehearsal();

    void BuildOverlay(DrawList& list) override;

private:
    void OnEnable() override { due_ = true; }

    bool due_ = false;
};

}  // namespace engine
