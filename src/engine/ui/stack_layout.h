#pragma once

#include "engine/ui/layout.h"

namespace engine {

// Lines its children up in a row, left to right, or in a column, top to bottom.
// After changing a field of one that is showing, call Layout::Invalidate.
class StackLayout final : public Layout, public Measurable {
public:
    enum class Direction { Row, Column };

    explicit StackLayout(Direction stackDirection) : direction(stackDirection) {}

    Direction direction;
    float spacing = 0.0f;
    Insets padding;
    // Where the children gather when there is room to spare.
    Vec2 alignment = Anchor::kCenter;

    float PreferredWidth() const override { return ContentSize().x; }
    float PreferredHeight(float /*width*/) const override { return ContentSize().y; }

private:
    struct Slot {
        UiRect* rect;
        float length;
        // Its shares of what there is to spare, and of what is lacking.
        float grow = 0.0f;
        float shrink = 0.0f;
        bool stretched = false;
    };

    void Arrange() override;
    int Along() const { return direction == Direction::Row ? 0 : 1; }
    std::vector<Slot> Slots() const;
    Slot SlotFor(UiRect& rect) const;
    float LengthOf(const std::vector<Slot>& slots) const;
    static void ShareOut(float spare, std::vector<Slot>& slots);
    void Put(const Slot& slot, float start, const Rect& room) const;
    float BreadthOf(const Slot& slot) const;
    Vec2 ContentSize() const;
};

}  // namespace engine
