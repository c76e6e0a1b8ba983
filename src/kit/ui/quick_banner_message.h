#pragma once

#include <string>

#include "kit/ui/popup.h"

namespace engine {
class TextLabel;
}

namespace VARNOKGameKit {

// A line of text that hides by itself.
class QuickBannerMessage : public Popup {
public:
    Handle<TextLabel> messageText;
    // In game seconds.
    float displayDuration = 3.0f;
    Event<> OnBannerHide;

    // A new message replaces the one showing, and gets its full time.
    void Display(const std::string& message);
    // At once, with no outro.
    void Hide();
};

}  // namespace VARNOKGameKit
