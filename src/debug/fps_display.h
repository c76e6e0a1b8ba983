/*
 * Shows a smoothed frame rate, and a debug screen switches that display on or off once, on its
 * first frame.
 */
#pragma once

#include "engine/ui/text_label.h"
#include "kit/prelude.h"

namespace VARNOKGameKit {

class FPSDisplay : public Component {
public:
    Handle<TextLabel> fpsText;

private:
    // The share of each new frame in the average.
    static constexpr float kSmoothing = 0.1f;

    void OnFrame() override {
        // Moves a tenth of the way to the newest frame time: from 0.020 s, a 0.030 s frame gives
        // 0.021 s.
        deltaTime += (Time::RealDelta() - deltaTime) * kSmoothing;
        // The check avoids dividing by zero.
        if (deltaTime > 0.0f) fpsText->SetText(fmt::format("{:.0f} fps", 1.0f / deltaTime));
    }

    float deltaTime = 0.0f;
};

}  // namespace VARNOKGameKit

namespace Volley {

class Screen_Debug : public Component {
public:
    bool displayFPS = true;
    Handle<FPSDisplay> fpsDisplay;

private:
    void OnFirstFrame() override { fpsDisplay->Self().SetActive(displayFPS); }
};

}  // namespace Volley
