#pragma once

#include <limits>

#include "engine/ui/layout.h"

namespace engine {

// Sizes its rectangle to what the Measurable on the same object wants: a stack, tiles or a text.
class FitToContent final : public Layout {
public:
    bool fitWidth = false;
    bool fitHeight = false;
    Vec2 minSize{0.0f};
    Vec2 maxSize{std::numeric_limits<float>::max()};

private:
    void Arrange() override;
};

}  // namespace engine
