/*
 * Turns the input of each frame into hover, press, drag and wheel calls on the components of scene
 * objects. One hit test a frame feeds them all, and each kind of event climbs from the hit object
 * to the nearest ancestor with a live listener for it. The dispatcher keeps the hovered chain, the
 * pressed object and the draggable one between frames, and a cancel clears all three.
 */
#include "engine/ui/ui_pointer.h"

#include "engine/core/run_static.h"
#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/scene/object.h"
#include "engine/ui/pointer_listeners.h"

namespace engine {
namespace {

// How far a press may wander before it is a drag, as a fraction of the screen's height.
constexpr float kDragThreshold = 0.0125f;

template <class Listener, class Call>
void TellLive(Handle<Object> object, Call call) {
    if (!object) return;
    object->Each<Component>([&](Component& component) {
        auto* listener = dynamic_cast<Listener*>(&component);
        if (listener && component.IsLive()) call(*listener);
    });
}

// Answers with the object itself, the closest ancestor that has such a listener, or null past the
// root.
template <class Listener>
Handle<Object> NearestWith(Handle<Object> object) {
    bool found = false;
    TellLive<Listener>(object, [&](Listener&) { found = true; });
    return found || !object ? object : NearestWith<Listener>(object->Parent());
}

class Dispatcher {
public:
    void Frame() {
        const Vec2 position = Input::PointerPosition();
        // The frame of a press counts as no movement, so a jump to where it lands cannot start a
        // drag.
        event_.delta = Input::PointerPressed() ? Vec2(0.0f) : position - event_.position;
        event_.position = position;
        if (!enabled || Input::PointerCancelled()) return Cancel();

        const bool moved = event_.delta != Vec2(0.0f);
        const bool busy = moved || Input::PointerPressed() || Input::PointerReleased() || Input::WheelSteps() != 0.0f;
        if (!busy) return;
        // Hover comes first because it stores the hit that Press and Wheel read. Press comes
        // before Release so that a tap within a single frame still gets both calls.
        Hover(UiPointer::HitAt(position));
        if (Input::PointerPressed()) Press();
        if (moved) Move();
        if (Input::PointerReleased()) Release();
        if (Input::WheelSteps() != 0.0f) Wheel();
    }

    bool enabled = true;
    bool pressWasCaught = false;

private:
    // Compares whole chains from the hit up to the root. Moving from one child of a panel to
    // another tells the first child of an exit and the second of an enter, while the panel hears
    // nothing.
    void Hover(Handle<Object> hit) {
        event_.hit = hit;
        std::vector<Handle<Object>> under;
        for (Handle<Object> object = hit; object; object = object->Parent()) under.push_back(object);
        const auto before = std::exchange(hovered_, under);
        for (const Handle<Object>& object : before) {
            if (std::ranges::count(under, object) == 0) Tell(object, &HoverListener::OnPointerExit);
        }
        for (const Handle<Object>& object : under) {
            if (std::ranges::count(before, object) == 0) Tell(object, &HoverListener::OnPointerEnter);
        }
    }

    // The two targets are looked up separately, so a button can take the press while a list around
    // it stands ready for the drag.
    void Press() {
        event_.pressPosition = event_.position;
        pressWasCaught = static_cast<bool>(event_.hit);
        pressed_ = NearestWith<PressListener>(event_.hit);
        draggable_ = NearestWith<DragListener>(event_.hit);
        Tell(pressed_, &PressListener::OnPointerDown);
    }

    void Move() {
        if (!draggable_) return;
        // On a screen 1080 pixels high the drag begins beyond 13.5 pixels. If another object takes
        // it, the pressed one is cancelled and gets no pointer up; if it is the same object, it
        // keeps its press.
        if (!dragging_ && glm::distance(event_.position, event_.pressPosition) > kDragThreshold * Screen::Size().y) {
            dragging_ = true;
            if (pressed_ != draggable_) CancelPress();
            Tell(draggable_, &DragListener::OnDragBegin);
        }
        if (dragging_) Tell(draggable_, &DragListener::OnDrag);
    }

    void Release() {
        Tell(std::exchange(pressed_, nullptr), &PressListener::OnPointerUp);
        EndDrag();
    }

    void Wheel() const {
        TellLive<WheelListener>(NearestWith<WheelListener>(event_.hit),
                                [](WheelListener& listener) { listener.OnWheel(Input::WheelSteps()); });
    }

    void Cancel() {
        // A press that arrives in a cancelled frame counts as not caught, while the answer for an
        // earlier press stands.
        pressWasCaught = pressWasCaught && !Input::PointerPressed();
        CancelPress();
        EndDrag();
        Hover(nullptr);
    }

    void CancelPress() {
        TellLive<PressListener>(std::exchange(pressed_, nullptr), [](auto& listener) { listener.OnPointerCancel(); });
    }

    void EndDrag() {
        // Both fields are reset before the listener is called, and OnDragEnd goes out only if
        // OnDragBegin did.
        const Handle<Object> target = std::exchange(draggable_, nullptr);
        if (std::exchange(dragging_, false)) Tell(target, &DragListener::OnDragEnd);
    }

    template <class Listener>
    void Tell(Handle<Object> object, void (Listener::*call)(const PointerEvent&)) const {
        TellLive<Listener>(object, [&](Listener& listener) { (listener.*call)(event_); });
    }

    PointerEvent event_;
    std::vector<Handle<Object>> hovered_;
    Handle<Object> pressed_;
    Handle<Object> draggable_;
    bool dragging_ = false;
};

RunStatic<Dispatcher> dispatcher;

}  // namespace

bool UiPointer::IsEnabled() { return dispatcher->enabled; }

// Only sets the flag; a press in progress is cancelled at the next Dispatch.
void UiPointer::SetEnabled(bool enabled) { dispatcher->enabled = enabled; }

Handle<Object> UiPointer::PressTargetAt(Vec2 position) {
    return IsEnabled() ? NearestWith<PressListener>(HitAt(position)) : nullptr;
}

bool UiPointer::PressWasCaught() { return dispatcher->pressWasCaught; }

void UiPointer::Dispatch() { dispatcher->Frame(); }

}  // namespace engine
