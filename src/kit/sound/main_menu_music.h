#pragma once

#include "kit/prelude.h"

namespace Volley {

// Brings the listener to the menu scene and ends the match's ambient loop.
class MainMenuMusic : public Component {
public:
    Handle<Object> soundPosition;

protected:
    void OnFirstFrame() override;
};

}  // namespace Volley
