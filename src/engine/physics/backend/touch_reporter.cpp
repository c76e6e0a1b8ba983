/*
 * Compares the touches of one step with those of the step before. Add gathers them without
 * repeats; Report then sends an end for pairs that are gone and a begin or stay for current ones,
 * and makes the current list the previous one. A touch is told from both ends, to listeners on the
 * collider's own object and on its carrier.
 */
#include "engine/physics/backend/touch_reporter.h"

#include <algorithm>
#include <utility>

#include "engine/physics/collider.h"
#include "engine/physics/contact.h"
#include "engine/scene/object.h"

namespace engine {
namespace {

enum class Phase { Begin, Stay, End };

// A pair with its ends swapped is still the same touch, while a trigger overlap and a contact
// between the same two colliders stay separate.
bool Holds(const std::vector<Touch>& touches, const Touch& touch) {
    return std::ranges::any_of(touches, [&](const Touch& other) {
        const bool straight = other.a.collider == touch.a.collider && other.b.collider == touch.b.collider;
        const bool crossed = other.a.collider == touch.b.collider && other.b.collider == touch.a.collider;
        return other.trigger == touch.trigger && (straight || crossed);
    });
}

void Call(ContactListener& listener, const Touch& touch, Phase phase) {
    const Contact contact{*touch.a.collider, *touch.b.collider, touch.point, touch.normal};
    switch (phase) {
        case Phase::Begin: return listener.OnContactBegin(contact);
        case Phase::Stay: return listener.OnContactStay(contact);
        case Phase::End: return listener.OnContactEnd(contact);
    }
}

void Call(TriggerListener& listener, const Touch& touch, Phase phase) {
    switch (phase) {
        case Phase::Begin: return listener.OnTriggerBegin(*touch.b.collider);
        case Phase::Stay: return listener.OnTriggerStay(*touch.b.collider);
        case Phase::End: return listener.OnTriggerEnd(*touch.b.collider);
    }
}

// Any call may destroy either end, so both are checked before each.
template <class Listener>
void TellFirstEnd(const Touch& touch, Phase phase) {
    const auto alive = [&] { return touch.a.collider && touch.b.collider; };
    const auto tell = [&](Listener& listener) {
        if (alive()) Call(listener, touch, phase);
    };
    if (!alive()) return;
    const Handle<Object> own = &touch.a.collider->Self();
    own->Each<Listener>(tell);
    // When the body sits on the collider's own object, carrier and own are the same and must not
    // be told twice. The handle is tested because the calls above may have destroyed the carrier.
    if (touch.a.carrier && touch.a.carrier != own) touch.a.carrier->Each<Listener>(tell);
}

void TellBothEnds(const Touch& touch, Phase phase) {
    const auto tell = touch.trigger ? TellFirstEnd<TriggerListener> : TellFirstEnd<ContactListener>;
    tell(touch, phase);
    // The other end sees the touch mirrored, so the normal flips to point towards it.
    tell({touch.b, touch.a, touch.trigger, touch.point, -touch.normal}, phase);
}

}  // namespace

void TouchReporter::Add(const Touch& touch) {
    if (!Holds(current_, touch)) current_.push_back(touch);
}

void TouchReporter::Report() {
    for (const Touch& touch : previous_) {
        if (!Holds(current_, touch)) TellBothEnds(touch, Phase::End);
    }
    // Listeners run inside this loop, so nothing they do may reach Add, which could reallocate the
    // list.
    for (const Touch& touch : current_) TellBothEnds(touch, Holds(previous_, touch) ? Phase::Stay : Phase::Begin);
    std::swap(previous_, current_);
    current_.clear();
}

}  // namespace engine
