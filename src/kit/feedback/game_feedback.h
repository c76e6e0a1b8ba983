#pragma once

#include <string>

#include "kit/prelude.h"

namespace engine {
class LocalizedLabel;
class TextLabel;
class UiRect;
}  // namespace engine

namespace Volley {

// A word that pops up over a point of the court, and stays over it while the camera moves.
class GameFeedback : public Component {
public:
    Handle<TextLabel> wordLabel;
    Handle<LocalizedLabel> localize;
    float displayDuration = 1.0f;
    Handle<UiRect> canvasRect;
    // The word's rectangle, a child of the canvas. It is what scales.
    Handle<UiRect> feedbackRrect;

    void Show(const std::string& term, const Vec3& worldPosition);

private:
    void OnEnable() override;
    void OnLateFrame() override;
    void Place() const;

    Vec3 _targetPos;
    bool following = false;
};

}  // namespace Volley
