#pragma once

#include "engine/ui/text_label.h"
#include "kit/prelude.h"

namespace Volley {

// A badge with a number.
class UINotificationDot : public Component {
public:
    Handle<TextLabel> txtNewCount;

    void SetNewCount(int count) { txtNewCount->SetText(std::to_string(count)); }
    // Hides it for a count of 0.
    void Show(int count) {
        SetNewCount(count);
        Self().SetActive(count > 0);
    }
};

}  // namespace Volley
