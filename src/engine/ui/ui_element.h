#pragma once

#include "engine/ui/ui_rect.h"

namespace engine {

// A component of an object that has a rectangle.
class UiElement : public Component {
public:
    // The object's rectangle, which is added if it has none.
    UiRect& Area() const {
        if (!area_) area_ = UiRect::Of(Self());
        return *area_;
    }

private:
    mutable Handle<UiRect> area_;
};

}  // namespace engine
