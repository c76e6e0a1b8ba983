#pragma once

#include <vector>

#include "engine/ui/ui_element.h"

namespace engine {

// For a component that knows how much room its content wants. It calls Layout::Invalidate when the answer changes.
class Measurable {
public:
    virtual float PreferredWidth() const = 0;
    virtual float PreferredHeight(float width) const = 0;

protected:
    ~Measurable() = default;
};

// The base of what sizes or places rectangles by a rule. A layout runs only when something it depends on has
// changed, before the frame is drawn; what it changes in turn wakes the layouts around it, until all are at rest.
class Layout : public UiElement {
public:
    // Wakes the layouts on this object, and those of its parent, which measure it.
    static void Invalidate(const Object& object);
    static void InvalidateParentOf(const Object& child);
    // Runs every woken layout now, for code that needs the resulting places at once.
    static void Settle();

protected:
    virtual void Arrange() = 0;
    void OnEnable() override;

    // The rectangles of the active children that take part, in order.
    std::vector<UiRect*> Members() const;

private:
    static void WakeAllOn(const Object& object);
    void Wake();

    bool awake_ = false;
};

// How one child is treated by the layout of its parent.
class LayoutItem final : public UiElement {
public:
    // The child keeps its own place, as a background or a badge does.
    bool ignored = false;
    // Its share of the room that a stack has to spare, on top of its length.
    float flex = 0.0f;
    // In a row: it is as wide as its Measurable wants, and gives way when the row is too short for that.
    bool hugs = false;
    // It takes the whole height of a row, or the whole width of a column.
    bool stretchAcross = false;

    // The length along a stack that a flexible child starts from; other children keep their own size.
    float Length() const { return length_; }
    void SetLength(float length);

private:
    float length_ = 0.0f;
};

}  // namespace engine
