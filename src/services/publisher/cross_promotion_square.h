#pragma once

#include "engine/ui/ui_element.h"

namespace services {

// A small square that advertises another of the publisher's games; a tap opens its advert. Add it to a square
// rectangle of about 200 units, which it fills. It is hidden until shown.
class CrossPromotionSquare final : public engine::UiElement {
public:
    // Each showing takes the next game.
    void Show();
    void Hide();

private:
    engine::Handle<engine::Object> shown_;
};

}  // namespace services
