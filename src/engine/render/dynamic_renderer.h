#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"
#include "engine/render/view.h"

namespace engine {

// The base of what makes its own unlit geometry for each drawn frame: particles, lines, canvases in the world.
// It is sorted as a whole, by its order and then by its object's distance.
class DynamicRenderer : public Renderer {
protected:
    // In world space. Set a style first.
    virtual void BuildGeometry(DrawList& list, const View& view) = 0;
    // Override to call AddWarmUp with each style that BuildGeometry may come to use.
    virtual void WarmUp(DrawList& /*list*/) {}

private:
    bool IsCheapToPrepare() const final { return true; }
    void Submit(RenderQueue& queue) final;
};

}  // namespace engine
