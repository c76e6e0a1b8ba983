#pragma once

#include <functional>

// An action that calls a manager's method if there is such a manager at that moment, and otherwise does nothing.
template <class Manager>
std::function<void()> IfPresent(void (Manager::*method)()) {
    return [method] {
        if (const auto manager = Manager::Instance()) std::invoke(method, *manager);
    };
}
