#pragma once

#include <utility>

namespace engine {

// Destroys the value of every RunStatic, the latest made first. The engine calls it as it starts and shuts down.
void ResetRunStatics();

namespace detail {
void RegisterRunStatic(void* holder, void (*reset)(void*));
}

// A static that ends with the run: its value is made at first use, and made again in the next run.
// Static handles and events need none, since whatever they refer to ends with the run anyway.
template <class T>
class RunStatic {
public:
    constexpr RunStatic() : make_([] { return T(); }) {}
    // For a value that does not start as T().
    constexpr explicit RunStatic(T (*make)()) : make_(make) {}
    RunStatic(const RunStatic&) = delete;
    RunStatic& operator=(const RunStatic&) = delete;

    T& operator*() { return value_ ? *value_ : Create(); }
    T* operator->() { return &**this; }

    // The value if this run has used it, else null.
    T* IfUsed() const { return value_; }

private:
    T& Create() {
        value_ = new T(make_());
        detail::RegisterRunStatic(this, [](void* holder) { static_cast<RunStatic*>(holder)->Reset(); });
        return *value_;
    }

    void Reset() { delete std::exchange(value_, nullptr); }

    T (*make_)();
    T* value_ = nullptr;
};

}  // namespace engine
