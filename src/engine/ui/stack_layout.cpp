/*
 * Slots gathers the length each child asks for, ShareOut spreads spare or lacking room over them,
 * and Put writes sizes and corners from the low end upward. ContentSize does the same gathering
 * without sharing or writing, to tell what the stack would like to measure. Axes are indices, 0
 * for x and 1 for y.
 */
#include "engine/ui/stack_layout.h"

namespace engine {
namespace {

// What rounding leaves over in a stack that fits its content exactly.
constexpr float kNegligible = 0.01f;

}  // namespace

void StackLayout::Arrange() {
    const int along = Along();
    const Rect room = padding.Within(Area().LocalRect());
    std::vector<Slot> slots = Slots();
    ShareOut(room.Size()[along] - LengthOf(slots), slots);

    // A column starts at the top, so it is filled from its last child upward.
    if (direction == Direction::Column) std::ranges::reverse(slots);
    // After sharing, what is left over is split by the alignment: 60 units at 0.5 start the stack
    // 30 in.
    float start = room.min[along] + (room.Size()[along] - LengthOf(slots)) * alignment[along];
    for (const Slot& slot : slots) {
        Put(slot, start, room);
        start += slot.length + spacing;
    }
}

std::vector<StackLayout::Slot> StackLayout::Slots() const {
    std::vector<Slot> slots;
    for (UiRect* rect : Members()) slots.push_back(SlotFor(*rect));
    return slots;
}

StackLayout::Slot StackLayout::SlotFor(UiRect& rect) const {
    Slot slot{.rect = &rect, .length = rect.Size()[Along()]};
    const auto item = rect.Self().Get<LayoutItem>();
    // Without a LayoutItem a child keeps its present length and takes no part in the sharing.
    if (!item) return slot;
    slot.stretched = item->stretchAcross;
    if (item->flex > 0.0f) {
        slot.length = item->Length();
        slot.grow = item->flex;
        // Weighted by length, so that lacking room shortens these children in proportion.
        slot.shrink = slot.length;
    } else if (item->hugs && direction == Direction::Row) {
        rect.Self().Each<Measurable>([&](const Measurable& content) { slot.length = content.PreferredWidth(); });
        slot.shrink = slot.length;
    }
    return slot;
}

float StackLayout::LengthOf(const std::vector<Slot>& slots) const {
    // Starts one gap short, as n children have n - 1 gaps: three of 100 with a spacing of 10 make
    // 320.
    float length = slots.empty() ? 0.0f : -spacing;
    for (const Slot& slot : slots) length += slot.length + spacing;
    return length;
}

void StackLayout::ShareOut(float spare, std::vector<Slot>& slots) {
    const float Slot::*share = spare > 0.0f ? &Slot::grow : &Slot::shrink;
    float total = 0.0f;
    for (const Slot& slot : slots) total += slot.*share;
    // Without shares the room is left to the alignment, and a division by zero is avoided.
    if (total == 0.0f || std::abs(spare) < kNegligible) return;
    // A spare 200 over flexes 1 and 3 adds 50 and 150; a lack of 60 over lengths 100 and 200 takes
    // 20 and 40.
    for (Slot& slot : slots) slot.length = std::max(slot.length + spare * slot.*share / total, 0.0f);
}

void StackLayout::Put(const Slot& slot, float start, const Rect& room) const {
    const int along = Along();
    const int across = 1 - along;
    Vec2 size = slot.rect->Size();
    size[along] = slot.length;
    if (slot.stretched) size[across] = room.Size()[across];
    slot.rect->SetSize(size);

    Vec2 corner = room.min + (room.Size() - size) * alignment;
    corner[along] = start;
    slot.rect->SetCorner(corner);
}

// A stretched child's size comes from the stack, so only what its content wants can count toward the stack's.
float StackLayout::BreadthOf(const Slot& slot) const {
    if (!slot.stretched) return slot.rect->Size()[1 - Along()];
    float breadth = 0.0f;
    slot.rect->Self().Each<Measurable>([&](const Measurable& content) {
        breadth = direction == Direction::Row ? content.PreferredHeight(slot.length) : content.PreferredWidth();
    });
    return breadth;
}

Vec2 StackLayout::ContentSize() const {
    const int across = 1 - Along();
    const std::vector<Slot> slots = Slots();
    Vec2 size(0.0f);
    size[Along()] = LengthOf(slots);
    for (const Slot& slot : slots) size[across] = std::max(size[across], BreadthOf(slot));
    return size + padding.Total();
}

}  // namespace engine
