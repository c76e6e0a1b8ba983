#pragma once

#include <string>
#include <string_view>

#include "content/ui/theme.h"
#include "engine/ui/fade_group.h"
#include "engine/ui/ui_rect.h"

namespace engine {
class FitToContent;
class LayoutItem;
class StackLayout;
}  // namespace engine

namespace Widgets {

// How a widget comes in with the screen or popup that it is on.
enum class Entrance { Fade, Pop, FromTop, FromBottom, FromLeft, FromRight };

// What a widget does for as long as it is shown.
enum class Idle { Pulse, Bob, Sway, Spin, Blink };

// A UI object while it is being built: each call changes it and returns it, and it converts to a handle of whatever
// a component's field asks for. Do not keep one after the recipe has run.
//
// In a row or column it takes its turn, unless At, Fill or Span gives it a place of its own; anywhere else it is
// centred. It scales and turns about its centre.
class Widget {
public:
    Widget(Object& object) : object_(&object) { UiRect::Of(object); }

    Object& Self() const { return *object_; }
    UiRect& Area() const { return UiRect::Of(*object_); }
    // A part of a composite widget, by its object's name.
    Widget Part(std::string_view name) const;

    template <class T, class... Args>
    T& Add(Args&&... arguments) const {
        return object_->Add<T>(std::forward<Args>(arguments)...);
    }
    // The widget's own T, or else the first beneath it. A FadeGroup is added when asked for.
    template <class T>
    T& Get() const {
        if constexpr (std::same_as<T, Object>) {
            return *object_;
        } else if constexpr (std::same_as<T, FadeGroup>) {
            return FadeGroup::Of(*object_);
        } else {
            return *object_->GetInChildren<T>();
        }
    }
    template <class T>
    operator Handle<T>() const {
        return Get<T>();
    }

    // A given length replaces hugging or stretching on that axis.
    Widget Size(float width, float height) const { return Width(width).Height(height); }
    Widget Size(float side) const { return Size(side, side); }
    Widget Width(float width) const;
    Widget Height(float height) const;
    // Takes a share of the room that its row or column has to spare.
    Widget Flex(float share = 1.0f) const;
    // Takes the whole width of its column, or the whole height of its row.
    Widget Wide() const;
    // As wide as its content.
    Widget Hug() const;

    // Pins its own `anchor` point to the same point of its parent; y is up.
    Widget At(Vec2 anchor, Vec2 offset = {0.0f, 0.0f}) const;
    Widget Fill(const Insets& margins = {}) const { return Span(Anchor::kBottomLeft, Anchor::kTopRight, margins); }
    Widget Span(Vec2 anchorMin, Vec2 anchorMax, const Insets& margins = {}) const;
    // A band across the parent's whole width.
    Widget AlongTop(float height, const Insets& margins = {}) const;
    Widget AlongBottom(float height, const Insets& margins = {}) const;

    // Lines up its children, keeping its own size. The three after these are for rows and columns.
    Widget AsRow(float gap = Metrics::kGap) const;
    Widget AsColumn(float gap = Metrics::kGap) const;
    Widget Pad(const Insets& padding) const;
    Widget Pad(float padding) const { return Pad(Insets::All(padding)); }

    // Gives it a surface, or another one.
    Widget Look(const Shape& shape) const;
    Widget Tint(Color color) const;
    // Presses stop at it.
    Widget Solid() const;
    // Hides what of its children lies outside it.
    Widget Clip(float radius = 0.0f, float inset = 0.0f) const;
    Widget Shiny() const;
    // Counter-clockwise.
    Widget Turn(float degrees) const;
    Widget Scale(float scale) const;
    Widget Named(std::string name) const;
    Widget Hidden() const;

    Widget Enters(Entrance entrance, float delay = 0.0f) const;
    // A button scales itself under the finger: let a box around it pulse.
    Widget Idles(Idle idle) const;

private:
    LayoutItem& Item() const;
    FitToContent& Fit() const;
    StackLayout& Stack() const;
    // Stops whatever decides its size on that axis: 0 across, 1 up.
    void Release(int axis) const;
    void LeaveStack() const;

    Object* object_;
};

bool IsRow(Widget widget);
bool IsColumn(Widget widget);

}  // namespace Widgets
