/*
 * Queues layouts whose input has changed and arranges them in rounds, until none is woken or the
 * rounds run out. Wake uses awake_ to keep a layout from being queued twice.
 */
#include "engine/ui/layout.h"

#include "engine/core/run_static.h"

namespace engine {
namespace {

// Layouts that contradict each other never come to rest; they get this many turns a frame.
constexpr int kMostRounds = 24;

RunStatic<std::vector<Handle<Layout>>> woken;

}  // namespace

void Layout::Invalidate(const Object& object) {
    WakeAllOn(object);
    InvalidateParentOf(object);
}

void Layout::WakeAllOn(const Object& object) {
    if (object.IsActiveInHierarchy()) object.Each<Layout>([](Layout& layout) { layout.Wake(); });
}

void Layout::InvalidateParentOf(const Object& child) {
    if (const auto parent = child.Parent()) WakeAllOn(*parent);
}

void Layout::Settle() {
    for (int round = 0; round < kMostRounds && !woken->empty(); ++round) {
        // Taking the batch out first lets Arrange wake layouts without growing the vector under
        // the loop; they run in the next round, or the next call after the last one.
        for (const Handle<Layout> layout : std::exchange(*woken, {})) {
            if (!layout) continue;
            // Cleared even when the layout is no longer live, or Wake would refuse it from then
            // on.
            layout->awake_ = false;
            if (layout->IsLive()) layout->Arrange();
        }
    }
}

void Layout::OnEnable() { Wake(); }

std::vector<UiRect*> Layout::Members() const {
    std::vector<UiRect*> members;
    for (const Object* child : Self().Children()) {
        if (!child->IsActive()) continue;
        const auto rect = child->Get<UiRect>();
        const auto item = child->Get<LayoutItem>();
        if (rect && !(item && item->ignored)) members.push_back(rect.Get());
    }
    return members;
}

void Layout::Wake() {
    if (IsLive() && !std::exchange(awake_, true)) woken->push_back(this);
}

void LayoutItem::SetLength(float length) {
    length_ = length;
    Layout::InvalidateParentOf(Self());
}

}  // namespace engine
