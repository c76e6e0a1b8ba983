#pragma once

#include "engine/animation/animator.h"
#include "kit/prelude.h"

// Keeps props that loop the same animation out of step with one another.
class AnimatorRandomStart : public Component {
protected:
    void OnFirstFrame() override {
        if (const auto animator = Self().Get<Animator>()) animator->Advance(Random::Decor().Value());
    }
};
