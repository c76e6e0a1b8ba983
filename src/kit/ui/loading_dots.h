#pragma once

#include <string>
#include <vector>

#include "kit/prelude.h"

namespace engine {
class TextLabel;
}

namespace ChangeThisPlease {

// Runs dots after a text: "Loading.", "Loading..", "Loading...".
class LoadingDots : public Component {
public:
    // By default, the label on its own object.
    Handle<TextLabel> textComponent;
    // Game seconds a step.
    float delay = 0.5f;
    std::vector<std::string> dots{".", "..", "..."};

protected:
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    std::string baseText;
    // What this last wrote; any other text, such as a new translation, becomes the base.
    std::string shownText;
    float timer = 0.0f;
    size_t index = 0;
};

}  // namespace ChangeThisPlease
