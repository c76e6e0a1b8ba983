#pragma once

#include "engine/ui/rounded_box.h"
#include "engine/ui/ui_element.h"

namespace engine {

// Keeps what is beneath its object inside the object's rectangle, for the eye and for the pointer.
// The cut is not smoothed: lay a border over the edge of a round one.
class Mask final : public UiElement {
public:
    // Of the corners; Shape::kRound makes a square a circle.
    float radius = 0.0f;
    Insets padding;

    RoundedBox Box() const {
        return RoundedBox::Make(padding.Within(Area().LocalRect()), {radius, radius, radius, radius});
    }
};

}  // namespace engine
