/*
 * Makes one recurring call on its components in order. Newcomers wait in a list of their own until
 * the next Call, so a hook may add components without disturbing the loop that is running it.
 */
#include "engine/scene/call_list.h"

#include <algorithm>

namespace engine {

void CallList::Sort(std::vector<Component*>& components) {
    std::ranges::sort(components, [](const Component* a, const Component* b) { return a->GoesBefore(*b); });
}

void CallList::Call(Component::Hook hook) {
    if (!newcomers_.empty()) {
        members_.insert(members_.end(), newcomers_.begin(), newcomers_.end());
        newcomers_.clear();
        Sort(members_);
    }
    for (Component* component : members_) {
        // Asked just before each call, because an earlier hook in the same pass may have disabled
        // or doomed this component.
        if (component->TakesCalls()) (component->*hook)();
    }
}

void CallList::DropDestroyed() {
    const auto destroyed = [](const Component* component) { return component->destroyed_; };
    // The flag is read through the pointers, so this must run before the components are freed.
    // Erasing keeps the order, so no new sort is needed.
    std::erase_if(members_, destroyed);
    std::erase_if(newcomers_, destroyed);
}

}  // namespace engine
