/*
 * Counts the living trigger listeners, so that PhysicsWorld::Step can skip the overlap tests when
 * there are none.
 */
#include "engine/physics/contact.h"

namespace engine {
namespace {

int triggerListeners = 0;

}  // namespace

TriggerListener::TriggerListener() { ++triggerListeners; }

TriggerListener::~TriggerListener() { --triggerListeners; }

bool TriggerListener::AnyExists() { return triggerListeners > 0; }

}  // namespace engine
