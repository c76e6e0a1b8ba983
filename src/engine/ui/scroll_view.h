#pragma once

#include "engine/core/event.h"
#include "engine/ui/pointer_listeners.h"
#include "engine/ui/ui_element.h"

namespace engine {

enum class ScrollAxis { Vertical, Horizontal };

// Lets a finger or the wheel slide `content`, a child, through this object's rectangle, with inertia and a rubber
// band at the ends. It runs in real time. The object needs a graphic to catch presses, and a Mask to hide the rest.
// Code may move or tween the content too; it is then kept within the ends.
class ScrollView : public UiElement, public DragListener, public WheelListener {
public:
    Handle<UiRect> content;
    ScrollAxis axis = ScrollAxis::Vertical;

    Event<> OnDragBegan;

    // Canvas units by which the content's top or left edge lies beyond the view's.
    float Offset() const;
    // 0 at the top or left, 1 at the far end.
    float Progress() const;
    // These two lay the content out first, and stop any movement.
    void SetProgress(float progress);
    // Brings something inside the content as near to the view's pivot as the ends allow.
    void CenterOn(const Object& item);
    void Stop();
    bool IsDragged() const { return state_ == State::Dragged; }

    void OnDragBegin(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnDragEnd(const PointerEvent& event) override;
    void OnWheel(float steps) override;

protected:
    struct Ends {
        float first = 0.0f;
        float last = 0.0f;

        float Clamp(float offset) const { return std::clamp(offset, first, last); }
    };

    void OnLateFrame() override;
    void OnDisable() override { Stop(); }

    // The least and greatest offsets at rest.
    virtual Ends Limits() const;
    // One frame with no finger on it.
    virtual void Drift(float seconds);

    // The part of a vector that points from the content's start to its end.
    float Along(Vec2 vector) const { return axis == ScrollAxis::Vertical ? -vector.y : vector.x; }
    void SetOffset(float offset);
    // Moves toward an offset as a damped spring does, and returns whether it has come to rest there.
    bool SpringTo(float offset, float seconds);

    // Of the offset, in canvas units a second.
    float velocity_ = 0.0f;

private:
    enum class State { Resting, Dragged, Coasting };

    float LengthOf(const UiRect& rect) const { return std::abs(Along(rect.Size())); }
    float WithRubberBand(float offset) const;
    void MeasureVelocity(float seconds);
    void Coast(float seconds);

    State state_ = State::Resting;
    // Where the finger would have taken the content without the rubber band.
    float draggedOffset_ = 0.0f;
    float draggedThisFrame_ = 0.0f;
};

}  // namespace engine
