#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>

#include "engine/core/assert.h"

namespace engine {

class Tracked;

// Names one Tracked for its whole life and nothing afterwards: a slot's generation grows when it is vacated.
struct TrackedId {
    uint32_t slot = 0;
    uint32_t generation = 0;

    Tracked* Find() const;
    bool operator==(const TrackedId&) const = default;
};

// The base of whatever handles can point at, events can call and tweens can belong to.
class Tracked {
public:
    Tracked();
    virtual ~Tracked();
    // A copy is something else, with an identity of its own.
    Tracked(const Tracked&) : Tracked() {}
    Tracked& operator=(const Tracked&) { return *this; }

    TrackedId Identity() const { return identity_; }

private:
    friend struct TrackedId;

    struct Slot {
        Tracked* occupant;
        uint32_t generation;
        uint32_t nextFree;
    };

    // Never freed, and never reset between runs, so that no stale handle can come back to life.
    static inline Slot* slots_ = nullptr;
    static uint32_t ClaimSlot();

    TrackedId identity_;
};

inline Tracked* TrackedId::Find() const {
    if (generation == 0) return nullptr;
    const Tracked::Slot& entry = Tracked::slots_[slot];
    return entry.generation == generation ? entry.occupant : nullptr;
}

// A reference that tests false once its target is destroyed. T may be incomplete until it is used.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T& target) : id_(target.Identity()) {}
    Handle(T* target) : id_(target ? target->Identity() : TrackedId()) {}

    template <class Derived>
    Handle(const Handle<Derived>& other) requires std::convertible_to<Derived*, T*> : id_(other.Identity()) {}

    // The target, or null. Not to be kept across frames.
    T* Get() const { return static_cast<T*>(id_.Find()); }
    explicit operator bool() const { return id_.Find() != nullptr; }

    T& operator*() const {
        T* target = Get();
        ENSURE(target, __PRETTY_FUNCTION__);
        return *target;
    }
    T* operator->() const { return &**this; }

    // The same target as a more derived type, or an empty handle.
    template <class Derived>
    Handle<Derived> As() const {
        return dynamic_cast<Derived*>(Get());
    }

    TrackedId Identity() const { return id_; }

    // Every handle to nothing is equal to every other.
    friend bool operator==(const Handle& a, const Handle& b) { return a.id_.Find() == b.id_.Find(); }

private:
    TrackedId id_;
};

}  // namespace engine
