#pragma once

#include <string>

#include "kit/ui/popup.h"

namespace engine {
class TextLabel;
}

namespace VARNOKGameKit {

enum class InformationType { Normal, Error };

// One message, to be dismissed.
class PopupInfo : public Popup {
public:
    Handle<TextLabel> text_info;

    // The message is not translated, and both types look alike.
    void Display(const std::string& message, InformationType type);
};

}  // namespace VARNOKGameKit
