#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace engine {

// The components that take one of the recurring calls, kept in call order.
class CallList {
public:
    static void Sort(std::vector<Component*>& components);

    // The component takes part from the next Call on.
    void Add(Component& component) { newcomers_.push_back(&component); }
    void Call(Component::Hook hook);
    void DropDestroyed();

private:
    std::vector<Component*> members_;
    std::vector<Component*> newcomers_;
};

}  // namespace engine
