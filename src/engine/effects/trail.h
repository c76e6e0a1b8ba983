#pragma once

#include <deque>

#include "engine/effects/brush.h"
#include "engine/render/dynamic_renderer.h"
#include "engine/tween/curve.h"
#include "engine/tween/gradient.h"

namespace engine {

// A band along the way its object has just come.
class Trail : public DynamicRenderer {
public:
    // Game seconds that each point lasts.
    float seconds = 0.3f;
    // Both run from 0 at the object to 1 where the trail ends.
    Curve width = Curve::Constant(0.1f);
    Gradient colors;
    Brush brush;

    void Clear() { marks_.clear(); }

protected:
    void OnLateFrame() override;
    void BuildGeometry(DrawList& list, const View& view) override;
    void WarmUp(DrawList& list) override { brush.WarmUp(list); }

private:
    struct Mark {
        Vec3 position;
        double time;
    };

    std::deque<Mark> marks_;
};

}  // namespace engine
