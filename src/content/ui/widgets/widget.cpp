/*
 * Carries out the chained calls that shape a UI object, adding the components they need and
 * handing back the same widget. A length can come from the object's own rectangle, from its
 * LayoutItem inside a parent's stack, or from a FitToContent, so the sizing calls first use
 * Release to drop whatever decided that axis before. At and Span go further and take the object
 * out of its parent's layout through LeaveStack. Which axis a call touches depends on the parent's
 * direction at the time of the call, so the parent's row or column should be set up first.
 */
#include "content/ui/widgets/widget.h"

#include "content/ui/widgets/motions.h"
#include "engine/ui/fit_to_content.h"
#include "engine/ui/image.h"
#include "engine/ui/mask.h"
#include "engine/ui/shine.h"
#include "engine/ui/stack_layout.h"

namespace Widgets {
namespace {

using Direction = StackLayout::Direction;

// Reuses the component if the object has one, so repeating a call such as Look or Clip changes the
// settings instead of stacking up a second component.
template <class T>
T& GetOrAdd(Object& object) {
    const auto existing = object.Get<T>();
    return existing ? *existing : object.Add<T>();
}

// A null object, or one without a StackLayout, counts as neither row nor column. That lets
// AxisOfTurn ask about the parent of a root object.
bool Stacks(Handle<Object> object, Direction direction) {
    const Handle<StackLayout> stack = object ? object->Get<StackLayout>() : nullptr;
    return stack && stack->direction == direction;
}

// The axis that the object's parent lines it up on.
int AxisOfTurn(const Object& object) { return Stacks(object.Parent(), Direction::Column) ? 1 : 0; }

// On an object that is already a stack this only changes direction and gap; its padding stays.
Widget MakeStack(Widget widget, Direction direction, float gap) {
    const auto existing = widget.Self().Get<StackLayout>();
    StackLayout& stack = existing ? *existing : widget.Add<StackLayout>(direction);
    stack.direction = direction;
    stack.spacing = gap;
    return widget;
}

}  // namespace

bool IsRow(Widget widget) { return Stacks(widget.Self(), Direction::Row); }

bool IsColumn(Widget widget) { return Stacks(widget.Self(), Direction::Column); }

// The result is dereferenced unchecked, so a descendant of that name has to exist.
Widget Widget::Part(std::string_view name) const { return *object_->FindDescendant(name); }

Widget Widget::Width(float width) const {
    Release(0);
    Area().SetWidth(width);
    return *this;
}

Widget Widget::Height(float height) const {
    Release(1);
    Area().SetHeight(height);
    return *this;
}

// Release comes first because it zeroes flex on this very axis. Under a parent that is not a
// column, the axis is the width.
Widget Widget::Flex(float share) const {
    Release(AxisOfTurn(*object_));
    Item().flex = share;
    return *this;
}

// Works on the axis across the parent's direction: in a column 1 - 1 = 0, the width; in a row 1 -
// 0 = 1, the height.
Widget Widget::Wide() const {
    Release(1 - AxisOfTurn(*object_));
    Item().stretchAcross = true;
    return *this;
}

Widget Widget::Hug() const {
    Release(0);
    // A row hands out its children's widths, so there the wish goes into the LayoutItem for the
    // row to honour. Elsewhere, or once the object is ignored by its row, a FitToContent on the
    // object itself does the work.
    const bool takesTurnInRow = Stacks(object_->Parent(), Direction::Row) && !Item().ignored;
    (takesTurnInRow ? Item().hugs : Fit().fitWidth) = true;
    return *this;
}

Widget Widget::At(Vec2 anchor, Vec2 offset) const {
    const auto item = object_->Get<LayoutItem>();
    // Read before LeaveStack, while the stack still decides the width. A hugging child, or one
    // stretched across a column, would otherwise lose the source of its width, so it hugs its
    // content from then on.
    const bool stackGaveWidth = item && (item->hugs || (item->stretchAcross && AxisOfTurn(*object_) == 1));
    LeaveStack();
    if (stackGaveWidth) Hug();
    Area().Place(anchor, offset, Area().Size());
    Area().CenterPivot();
    return *this;
}

Widget Widget::Span(Vec2 anchorMin, Vec2 anchorMax, const Insets& margins) const {
    LeaveStack();
    Release(0);
    Release(1);
    Area().Span(anchorMin, anchorMax, margins);
    return *this;
}

// Both vertical anchors lie on the parent's top edge, so the lower inset must be negative. With
// height 40 and a top margin of 10 it is -50: the band runs from 10 to 50 below the edge.
Widget Widget::AlongTop(float height, const Insets& margins) const {
    return Span(Anchor::kTopLeft, Anchor::kTopRight, {margins.left, -margins.top - height, margins.right, margins.top});
}

// The mirror image: with height 40 and a bottom margin of 10 the upper inset is -50, which puts
// the top of the band 50 above the parent's lower edge.
Widget Widget::AlongBottom(float height, const Insets& margins) const {
    return Span(Anchor::kBottomLeft, Anchor::kBottomRight,
                {margins.left, margins.bottom, margins.right, -margins.bottom - height});
}

Widget Widget::AsRow(float gap) const { return MakeStack(*this, Direction::Row, gap); }

Widget Widget::AsColumn(float gap) const { return MakeStack(*this, Direction::Column, gap); }

// Needs a stack: call AsRow or AsColumn first, since Stack() dereferences the component without
// adding it.
Widget Widget::Pad(const Insets& padding) const {
    Stack().padding = padding;
    return *this;
}

Widget Widget::Look(const Shape& shape) const {
    GetOrAdd<Image>(*object_).SetShape(shape);
    return *this;
}

Widget Widget::Tint(Color color) const {
    Get<Graphic>().color = color;
    return *this;
}

Widget Widget::Solid() const {
    // A pointer needs a Graphic to land on, so a bare object gets a transparent Image. Without it,
    // the Get below could pick a child's Graphic instead.
    if (!object_->Get<Graphic>()) Add<Image>().color = kTransparent;
    Get<Graphic>().catchesPointer = true;
    return *this;
}

Widget Widget::Clip(float radius, float inset) const {
    Mask& mask = GetOrAdd<Mask>(*object_);
    mask.radius = radius;
    mask.padding = Insets::All(inset);
    return *this;
}

Widget Widget::Shiny() const {
    GetOrAdd<Shine>(*object_);
    return *this;
}

Widget Widget::Turn(float degrees) const {
    object_->SetLocalRotation(AngleAxis(degrees, kForward));
    return *this;
}

Widget Widget::Scale(float scale) const {
    object_->SetLocalScale(scale);
    return *this;
}

Widget Widget::Named(std::string name) const {
    object_->name = std::move(name);
    return *this;
}

Widget Widget::Hidden() const {
    object_->SetActive(false);
    return *this;
}

// The player is looked up from the parent upwards, so the widget must already sit beneath an
// object that has a TransitionPlayer.
Widget Widget::Enters(Entrance entrance, float delay) const {
    AddEntrance(*object_->Parent()->GetInParents<TransitionPlayer>(), *object_, entrance, delay);
    return *this;
}

Widget Widget::Idles(Idle idle) const {
    AddIdle(Animated(*this), *object_, idle);
    return *this;
}

LayoutItem& Widget::Item() const { return GetOrAdd<LayoutItem>(*object_); }

FitToContent& Widget::Fit() const { return GetOrAdd<FitToContent>(*object_); }

StackLayout& Widget::Stack() const { return *object_->Get<StackLayout>(); }

// Only clears flags on components that exist and never adds one. For a child of a row, axis 0
// drops flex and hugging, and axis 1 drops stretching; for a child of a column, the two swap.
void Widget::Release(int axis) const {
    if (const auto fit = object_->Get<FitToContent>()) (axis == 0 ? fit->fitWidth : fit->fitHeight) = false;
    const auto item = object_->Get<LayoutItem>();
    if (!item) return;
    if (axis == AxisOfTurn(*object_)) {
        item->flex = 0.0f;
        item->hugs = false;
    } else {
        item->stretchAcross = false;
    }
}

// Nothing here clears the flag again, so a widget that has left its stack stays out of it.
void Widget::LeaveStack() const {
    const auto parent = object_->Parent();
    if (parent && parent->Get<Layout>()) Item().ignored = true;
}

}  // namespace Widgets
