#pragma once

#include "kit/prelude.h"

namespace VARNOKGameKit {

// Leaves one of its children on.
class EnableRandomChild : public Component {
    void OnCreate() override {
        const auto children = Self().ChildHandles();
        const size_t chosen = Random::Game().Index(children.size());
        for (size_t i = 0; i < children.size(); ++i) children[i]->SetActive(i == chosen);
    }
};

}  // namespace VARNOKGameKit
