#pragma once

#include <string>

#include "kit/prelude.h"

namespace engine {
class TextLabel;
}

namespace VARNOKGameKit {

// Makes the text on its object a counter that glides to its value, in real time.
class UISmoothInt : public Component {
public:
    int Value = 0;
    // Shows with the next change of the number.
    std::string Prefix;

    template <class Number>
    static Number diffrence(Number a, Number b) {
        return std::max(a, b) - std::min(a, b);
    }

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    int NextValue();

    int realValue = -1;
    Handle<TextLabel> m_RichText;
    // Kept unrounded: at a high frame rate each step would round back to where it began, short of the value.
    float smoothed = -1.0f;
    float dampVelocity = 0.0f;
};

}  // namespace VARNOKGameKit
