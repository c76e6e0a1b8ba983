/*
 * Takes components from admission through creation, first frame and recurring calls to
 * destruction. Admitted components wait until no build is open and are then created as a batch.
 * Each round of recurring calls first starts the components queued for their first frame, which
 * puts them on the lists they are scheduled for. Dooming only records; DestroyDoomed makes the
 * last calls and then frees.
 */
#include "engine/scene/world.h"

#include "engine/core/run_static.h"
#include "engine/scene/scenes.h"

namespace engine {
namespace {

RunStatic<World> world;

}  // namespace

World& World::Current() { return *world; }

void World::EndBuild(bool succeeded) {
    // An inner build leaves its components to the outermost: with two open, ending the inner takes
    // the depth from 2 to 1 and returns.
    if (--buildDepth_ > 0) return;
    // What a failed recipe leaves behind is half wired, and must never be called.
    if (!succeeded) admitted_.clear();
    CreateAdmitted();
}

void World::Admit(Component& component) {
    component.serial_ = nextSerial_++;
    admitted_.push_back(&component);
    if (buildDepth_ == 0) CreateAdmitted();
}

void World::CreateAdmitted() {
    // Emptied first, so that a component admitted by an OnCreate does not join the vector being
    // walked.
    std::vector<Component*> batch = std::exchange(admitted_, {});
    CallList::Sort(batch);
    for (Component* component : batch) {
        component->created_ = true;
        component->OnCreate();
    }
    // A second pass, so that the whole batch has had OnCreate before any of it goes live. One
    // doomed by then may not go live.
    for (Component* component : batch) {
        component->mayGoLive_ = !component->doomed_;
        component->RefreshLiveness();
    }
}

void World::FirstFrameCalls() {
    // An OnFirstFrame may queue more components; the loop starts those in the same call.
    while (!awaitingFirstFrame_.empty()) {
        std::vector<Component*> batch = std::exchange(awaitingFirstFrame_, {});
        CallList::Sort(batch);
        for (Component* component : batch) {
            // Things may have changed since queueing. A component that is not live is dropped here
            // and must be queued again to start.
            if (component->live_ && !component->started_ && !component->doomed_) Start(*component);
        }
    }
}

void World::Start(Component& component) {
    component.started_ = true;
    if (component.schedule_.physicsStep) physicsStepCalls_.Add(component);
    if (component.schedule_.frame) frameCalls_.Add(component);
    if (component.schedule_.lateFrame) lateFrameCalls_.Add(component);
    component.OnFirstFrame();
}

void World::PhysicsStepCalls() {
    FirstFrameCalls();
    physicsStepCalls_.Call(&Component::OnPhysicsStep);
}

void World::FrameCalls() {
    FirstFrameCalls();
    frameCalls_.Call(&Component::OnFrame);
}

void World::LateFrameCalls() {
    FirstFrameCalls();
    lateFrameCalls_.Call(&Component::OnLateFrame);
}

void World::AppPauseCalls(bool paused) {
    for (Component* component : ComponentsOfActiveObjects()) component->OnAppPause(paused);
}

void World::AppQuitCalls() {
    for (Component* component : ComponentsOfActiveObjects()) component->OnAppQuit();
}

std::vector<Component*> World::ComponentsOfActiveObjects() {
    std::vector<Component*> components;
    for (const auto& component : Scenes::FindAll<Component>()) {
        // Tests mayGoLive_, not live_: it is set after creation and cleared on retirement.
        if (component->mayGoLive_ && component->Self().IsActiveInHierarchy()) components.push_back(component.Get());
    }
    CallList::Sort(components);
    return components;
}

void World::Doom(Component& component) {
    component.doomed_ = true;
    doomedComponents_.push_back(component);
}

void World::DestroyDoomed() {
    if (doomedObjects_.empty() && doomedComponents_.empty()) return;
    // The last calls may doom more, or add to what is doomed: nothing is freed until they are all over.
    for (auto batch = DoomedComponents(); !batch.empty(); batch = DoomedComponents()) Retire(batch);
    FreeDoomed();
}

std::vector<Component*> World::DoomedComponents() const {
    std::vector<Handle<Component>> doomed = doomedComponents_;
    for (const auto& object : doomedObjects_) object->Collect(doomed);
    std::vector<Component*> remaining;
    for (const auto& component : doomed) {
        // Marks each component as it is taken. One doomed both by itself and through its object is
        // returned once, and a later round returns only what was doomed since, so the loop in
        // DestroyDoomed can end.
        if (!std::exchange(component->destroyed_, true)) remaining.push_back(component.Get());
    }
    return remaining;
}

void World::Retire(const std::vector<Component*>& components) {
    // The whole batch is retired before the first OnDestroy runs.
    for (Component* component : components) {
        component->StopRoutines();
        component->mayGoLive_ = false;
        component->RefreshLiveness();
    }
    for (Component* component : components) {
        // Components left by a failed build were not created, so they get no last call either.
        if (component->created_) component->OnDestroy();
    }
}

void World::FreeDoomed() {
    for (CallList* calls : {&physicsStepCalls_, &frameCalls_, &lateFrameCalls_}) calls->DropDestroyed();
    // These are plain pointers, which would dangle once the components are freed.
    std::erase_if(awaitingFirstFrame_, [](const Component* component) { return component->destroyed_; });
    for (const auto& component : std::exchange(doomedComponents_, {})) {
        // A component doomed twice was freed through its first entry.
        if (!component) continue;
        const Component* doomed = component.Get();
        // Erasing the owning element frees the component. This comes before the objects are
        // deleted, as it reaches each component's list through its object.
        std::erase_if(doomed->Self().components_, [doomed](const auto& each) { return each.get() == doomed; });
    }
    for (const auto& object : std::exchange(doomedObjects_, {})) delete object.Get();
}

}  // namespace engine
