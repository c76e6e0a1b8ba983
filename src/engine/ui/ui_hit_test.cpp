/*
 * Finds the topmost object under a point by walking canvases and children against their drawing
 * order. HitAt tries each canvas from the front, HitWithin searches its tree depth first, and the
 * first object with a catching graphic wins.
 */
#include <ranges>

#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/fade_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/mask.h"
#include "engine/ui/ui_pointer.h"

namespace engine {
namespace {

bool LetsPointerThrough(const Object& object) {
    const auto group = object.Get<FadeGroup>();
    return group && !group->catchesPointer;
}

// Each canvas is searched from its own root, so groups above it have to be checked separately.
bool AnyAncestorLetsPointerThrough(const Object& object) {
    const auto parent = object.Parent();
    return parent && (LetsPointerThrough(*parent) || AnyAncestorLetsPointerThrough(*parent));
}

bool MasksOut(const Object& object, Vec2 position) {
    const auto mask = object.Get<Mask>();
    return mask && mask->IsLive() && !mask->Box().Contains(mask->Area().ToLocal(position));
}

bool Catches(const Object& object, Vec2 position) {
    bool caught = false;
    object.Each<Graphic>([&](const Graphic& graphic) {
        caught = caught || (graphic.catchesPointer && graphic.IsLive() && graphic.Area().Contains(position));
    });
    return caught;
}

Object* HitWithin(Object& object, Vec2 position) {
    if (LetsPointerThrough(object)) return nullptr;
    // A mask cuts off just the children; the object's own graphics are still tested below.
    if (!object.Children().empty() && !MasksOut(object, position)) {
        for (Object* child : object.Children() | std::views::reverse) {
            // A nested canvas has its own place in the draw order, and HitAt visits it there.
            if (!child->IsActive() || Canvas::IsOn(*child)) continue;
            if (Object* hit = HitWithin(*child, position)) return hit;
        }
    }
    // Comes after the children, which lie in front of their parent.
    return Catches(object, position) ? &object : nullptr;
}

}  // namespace

Handle<Object> UiPointer::HitAt(Vec2 position) {
    const std::vector<Canvas*> canvases = Canvas::InDrawOrder();
    for (const Canvas* canvas : canvases | std::views::reverse) {
        if (AnyAncestorLetsPointerThrough(canvas->Self())) continue;
        if (Object* hit = HitWithin(canvas->Self(), position)) return hit;
    }
    return {};
}

bool UiPointer::PressedOn(const Object& view) {
    const Handle<Object> pressed = Input::PointerPressed() ? HitAt(Input::PointerPosition()) : nullptr;
    // Only the topmost hit counts, so a press on something that covers the view is not a press on
    // it.
    return pressed && pressed->IsUnder(view);
}

}  // namespace engine
