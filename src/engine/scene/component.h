#pragma once

#include <concepts>
#include <cstdint>
#include <functional>

#include "engine/core/handle.h"
#include "engine/scene/routine.h"

namespace engine {

class Object;

// Behaviour attached to an object. It is live while it is enabled and its object is active in the hierarchy.
// Components are called in the order they were added; a type goes earlier by declaring a lower kCallOrder.
class Component : public Tracked {
public:
    static constexpr int kCallOrder = 0;

    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    // The object this is attached to. Not known yet inside the constructor.
    Object& Self() const { return *object_; }

    bool Enabled() const { return enabled_; }
    // A disabled component gets no frame or physics calls. Its routines go on, and it can be called.
    void SetEnabled(bool enabled);
    bool IsLive() const { return live_; }

    // Removes this component alone, at the end of the frame. Until then it gets no more frame calls.
    void Destroy();

    // Runs the routine up to its first wait. It stops when the object is deactivated or this component
    // destroyed, and does not start on an inactive object.
    RoutineHandle StartRoutine(Routine routine);
    // Calls the action after a wait, as a routine of this component: After(Seconds(0.2f), [this] { ... }).
    RoutineHandle After(Wait wait, std::function<void()> action);
    void StopRoutines();

protected:
    // Once, active or not, when the scene or template that holds it has been built and wired.
    virtual void OnCreate() {}
    // Each time it becomes live; the first time, after the OnCreate of everything built with it.
    virtual void OnEnable() {}
    // Once, before its first frame, physics or late call.
    virtual void OnFirstFrame() {}
    virtual void OnPhysicsStep() {}
    virtual void OnFrame() {}
    // After routines, animation and tweens.
    virtual void OnLateFrame() {}
    // Each time it stops being live, its destruction included.
    virtual void OnDisable() {}
    // Whatever is destroyed in the same frame can still be reached from here.
    virtual void OnDestroy() {}
    // These two reach every component of an active object.
    virtual void OnAppPause(bool /*paused*/) {}
    virtual void OnAppQuit() {}

private:
    friend class CallList;
    friend class Object;
    friend class World;

    // Which of the recurring calls a type overrides, so that the others cost it nothing.
    struct Schedule {
        int order;
        bool physicsStep;
        bool frame;
        bool lateFrame;
    };

    using Hook = void (Component::*)();

    // A hook that T or one of its bases overrides is either out of reach here, or no longer a Hook.
    template <class T>
    static constexpr Schedule ScheduleOf() {
        const bool noPhysicsStep = requires(Hook hook) { hook = &T::OnPhysicsStep; };
        const bool noFrame = requires(Hook hook) { hook = &T::OnFrame; };
        const bool noLateFrame = requires(Hook hook) { hook = &T::OnLateFrame; };
        return {T::kCallOrder, !noPhysicsStep, !noFrame, !noLateFrame};
    }

    bool GoesBefore(const Component& other) const;
    bool TakesCalls() const { return live_ && started_ && !doomed_; }
    // Makes the OnEnable or OnDisable call that is due, if any.
    void RefreshLiveness();

    Object* object_ = nullptr;
    Schedule schedule_{};
    uint64_t serial_ = 0;
    bool enabled_ = true;
    bool created_ = false;
    bool mayGoLive_ = false;
    bool live_ = false;
    bool started_ = false;
    bool doomed_ = false;
    bool destroyed_ = false;
    bool hasRoutines_ = false;
};

}  // namespace engine
