#pragma once

#include "engine/core/math.h"

namespace engine {

class Collider;

// Valid during the call that it is passed to.
struct Contact {
    Collider& own;
    Collider& other;
    Vec3 point;
    Vec3 normal;  // from the other collider towards the own one
};

// For components on a collider's object or on its body's. Calls follow each physics step, when velocities already
// show the bounce, and reach disabled components too. A contact needs at least one dynamic body. A listener may
// change or destroy anything; a contact with a destroyed collider ends without a call.
class ContactListener {
public:
    virtual void OnContactBegin(const Contact&) {}
    virtual void OnContactStay(const Contact&) {}
    virtual void OnContactEnd(const Contact&) {}

protected:
    ~ContactListener() = default;
};

// The same for a trigger that overlaps a solid collider, where at least one of the two has a body of either kind.
// Both ends are told.
class TriggerListener {
public:
    virtual void OnTriggerBegin(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerEnd(Collider& /*other*/) {}

    static bool AnyExists();

    TriggerListener(const TriggerListener&) = delete;
    TriggerListener& operator=(const TriggerListener&) = delete;

protected:
    TriggerListener();
    ~TriggerListener();
};

}  // namespace engine
