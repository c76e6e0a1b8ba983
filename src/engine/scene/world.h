#pragma once

#include <vector>

#include "engine/scene/call_list.h"
#include "engine/scene/object.h"

namespace engine {

// The life of the run's objects and components: creation, the recurring calls and destruction.
// The engine drives it; game code has no need to.
class World {
public:
    static World& Current();

    void FirstFrameCalls();
    // Each of the three first makes the first-frame calls that are due.
    void PhysicsStepCalls();
    void FrameCalls();
    void LateFrameCalls();
    void AppPauseCalls(bool paused);
    void AppQuitCalls();
    // Destroys what is doomed, and whatever that dooms in its turn.
    void DestroyDoomed();

    int ObjectCount() const { return objectCount_; }

private:
    friend class BuildScope;
    friend class Component;
    friend class Object;

    void BeginBuild() { ++buildDepth_; }
    void EndBuild(bool succeeded);
    void Admit(Component& component);
    void CreateAdmitted();
    void QueueFirstFrame(Component& component) { awaitingFirstFrame_.push_back(&component); }
    void Start(Component& component);

    void Doom(Object& object) { doomedObjects_.push_back(object); }
    void Doom(Component& component);
    std::vector<Component*> DoomedComponents() const;
    static void Retire(const std::vector<Component*>& components);
    void FreeDoomed();

    static std::vector<Component*> ComponentsOfActiveObjects();

    std::vector<Component*> admitted_;
    std::vector<Component*> awaitingFirstFrame_;
    CallList physicsStepCalls_;
    CallList frameCalls_;
    CallList lateFrameCalls_;
    std::vector<Handle<Object>> doomedObjects_;
    std::vector<Handle<Component>> doomedComponents_;
    uint64_t nextSerial_ = 0;
    int buildDepth_ = 0;
    int objectCount_ = 0;
};

}  // namespace engine
