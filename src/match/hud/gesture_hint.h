#pragma once

#include <string_view>

#include "kit/prelude.h"

namespace engine {
class Graphic;
class UiRect;
}  // namespace engine

namespace Volley {

// A hand that shows a tap or an upward swipe again and again, in real time.
class GestureHint : public Component {
public:
    Handle<UiRect> hand;     // rests where the finger goes down
    Handle<Graphic> ripple;  // spreads from there
    Handle<Graphic> streak;  // shows the way of a swipe
    float swipeLength = 300.0f;

    // "Tap" or "Swipe".
    void Play(std::string_view state);
    // Whether the two take turns, as in a timed serve.
    void SetLoop(bool loop) { alternates_ = loop; }

private:
    void OnEnable() override;
    void OnFrame() override;

    bool swiping_ = false;
    bool alternates_ = false;
    float elapsed_ = 0.0f;
};

}  // namespace Volley
