#pragma once

#include "kit/prelude.h"

namespace VARNOKGameKit {

// The base of a manager of which there is one: `class Court : public Singleton<Court>`. The first to be created is
// the instance for as long as it lives. Overrides of OnCreate and OnDestroy call these first.
template <class T>
class Singleton : public Component {
public:
    // Empty while there is none; nothing is searched for or created.
    static Handle<T> Instance() { return instance_; }

protected:
    // A duplicate destroys itself, and leaves its object alone.
    void OnCreate() override {
        if (instance_ && !IsInstance()) return Destroy();
        instance_ = static_cast<T*>(this);
    }

    void OnDestroy() override {
        if (IsInstance()) instance_ = nullptr;
    }

    bool IsInstance() const { return instance_.Identity() == Identity(); }

private:
    static inline Handle<T> instance_;
};

}  // namespace VARNOKGameKit
