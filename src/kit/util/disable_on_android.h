#pragma once

#include "kit/prelude.h"

namespace Volley {

// Takes its object out of the game as soon as that starts.
class DisableOnAndroid : public Component {
public:
    bool destroy = false;

protected:
    void OnFirstFrame() override {
        Self().SetActive(false);
        if (destroy) Self().Destroy();
    }
};

}  // namespace Volley
