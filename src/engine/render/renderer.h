#pragma once

#include "engine/render/census.h"
#include "engine/render/resource.h"
#include "engine/render/shadow.h"
#include "engine/scene/component.h"

namespace engine {

class RenderQueue;

// A component that shows something in the world while it is live. It costs nothing on a frame that is not drawn.
class Renderer : public Component {
public:
    // May be shared with other renderers.
    MaterialPtr material;
    Shadow shadow = Shadow::None;
    // Higher is painted later, whatever its distance; it matters among things that are seen through.
    int sortOrder = 0;

    // The material, first replaced by a copy if anything else holds it, for changing this renderer alone.
    Material& OwnMaterial();

    // Adds this to the queue; the first time, also what is out of view, so that it is prepared.
    void SubmitTo(RenderQueue& queue);
    // Whether it should be prepared although it is switched off.
    bool AwaitsWarmUp() const { return !prepared_ && !IsLive() && IsCheapToPrepare(); }

protected:
    virtual bool IsCheapToPrepare() const { return false; }
    // Must not change the scene.
    virtual void Submit(RenderQueue& queue) = 0;

private:
    Census<Renderer> census_{this};
    bool prepared_ = false;
};

}  // namespace engine
