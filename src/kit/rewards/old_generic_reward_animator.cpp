/*
 * Plays each reward as one tween sequence: icons spread out from the origin and leave in turn for
 * the destination, while a text with the amount rises and fades. AnimateCurrency takes the items
 * from two pools, and the callback at the end of the sequence recycles them. Clear, which also
 * runs on disable, ends the tweens early and recycles what was still moving.
 */
#include "kit/rewards/old_generic_reward_animator.h"

#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_tween.h"

namespace {

constexpr float kSpreadSeconds = 0.3f;
constexpr float kSecondsWithoutIcons = 1.0f;
constexpr float kTextDelay = 0.5f;
constexpr float kTextStartHeight = 100.0f;
constexpr float kTextRise = 200.0f;
constexpr float kTextRiseSeconds = 1.0f;
constexpr float kTextFadeSeconds = 2.0f;

// Later icons leave closer together and fly faster, so that a large reward does not drag on.
float GapAfter(int icon) { return std::max(0.1f - 0.005f * static_cast<float>(icon), 0.0f); }
// Icon 0 flies for 0.7 seconds and icon 10 for 0.5; from icon 30 on it stays at 0.1.
float FlightSeconds(int icon) { return std::max(0.7f - 0.02f * static_cast<float>(icon), 0.1f); }

}  // namespace

// Moves an idle item to `moving`, first making one if none is idle. It is placed and scaled under
// the origin and only then put under the parent it flies in. It stays inactive until its first
// tween starts.
template <class Item>
Item& OldGenericRewardAnimator::ItemPool<Item>::Take(const Template<Item>& base, const Flight& flight,
                                                     const Vec3& offset) {
    if (ready.empty()) ready.push_back(base.Instantiate());
    Item& item = *moving.emplace_back(ready.front());
    ready.pop_front();
    Object& object = item.Self();
    object.SetActive(false);
    object.SetParent(flight.origin, Keep::LocalPlace);
    object.SetLocalPosition(offset);
    object.SetLocalScale(1.0f);
    object.SetParent(flight.parent ? flight.parent : FindRootCanvasTransform(*flight.origin));
    return item;
}

// An item may have died with the screen that it flew over.
template <class Item>
void OldGenericRewardAnimator::ItemPool<Item>::Recycle(Handle<Item> item, Handle<Object> layer) {
    std::erase(moving, item);
    // The empty handle of a flight without text ends here too.
    if (!item) return;
    item->Self().SetActive(false);
    item->Self().SetParent(layer);
    item->Self().SetLocalScale(1.0f);
    ready.push_back(item);
}

Handle<OldGenericRewardAnimator> OldGenericRewardAnimator::Instance() {
    if (!_instance) _instance = Scenes::FindFirst<OldGenericRewardAnimator>();
    return _instance;
}

Object& OldGenericRewardAnimator::FindRootCanvasTransform(Object& object) {
    const auto canvas = object.GetInParents<Canvas>();
    return canvas ? canvas->Root().Self() : object;
}

void OldGenericRewardAnimator::OnCreate() {
    // Instance() may have found this very object before its OnCreate ran, so only a different one
    // makes this a duplicate.
    if (_instance && _instance.Get() != this) return Self().Destroy();
    _instance = this;
    _nextOrigin = _nextDestination = Self();
}

void OldGenericRewardAnimator::AnimateCurrency(Flight flight) {
    // A reward with nothing to show still reports its end, at once and without any tick.
    if (flight.steps == 0 || flight.qty == 0) return flight.finalCallback ? flight.finalCallback() : void();
    if (!flight.origin) flight.origin = _nextOrigin;
    if (!flight.destination) flight.destination = _nextDestination;
    // AddIcon reads this back within the same call, so flights that overlap keep their own spread.
    references.CircleSize = flight.circleSize;

    const TweenSequence sequence(this);
    std::vector<Handle<ImageAnimationItem>> icons;
    float leavesAt = flight.delay + kSpreadSeconds;
    // Without a delay, icon 0 leaves at 0.3 seconds, icon 1 at 0.4 and icon 2 at 0.495.
    for (int i = 0; flight.useCurrency && i < flight.steps; leavesAt += GapAfter(i++)) {
        icons.push_back(AddIcon(sequence, flight, i, leavesAt));
    }
    const Handle<TextAnimatedItem> text = flight.useText ? AddText(sequence, flight) : nullptr;
    if (icons.empty()) sequence.AppendInterval(kSecondsWithoutIcons);
    sequence.AppendCallback([this, icons, text, finalCallback = flight.finalCallback] {
        // The items go back before the final callback runs, so a flight started there can reuse
        // them.
        for (const auto& icon : icons) _items.Recycle(icon, references.DefaultLayer);
        _texts.Recycle(text, references.DefaultLayer);
        if (finalCallback) finalCallback();
    });
}

Handle<ImageAnimationItem> OldGenericRewardAnimator::AddIcon(TweenSequence sequence, const Flight& flight, int index,
                                                             float leavesAt) {
    ImageAnimationItem& item = _items.Take(references.BaseItem, flight, {});
    item.Tr->SetSize(flight.size);
    if (flight.icon) item.Img->SetSprite(flight.icon);

    const Handle<Object> icon = item.Self();
    const Vec3 spread(Random::Decor().InsideUnitCircle() * references.CircleSize, 0.0f);
    // An icon is hidden on arrival but stays out of the pool until the whole sequence ends, so no
    // other flight takes it while this one holds it.
    const auto arrive = [icon, tick = flight.tickCallback] {
        icon->SetActive(false);
        if (tick) tick();
    };
    sequence.Insert(flight.delay,
                    Tween::LocalMove(icon, icon->LocalPosition() + spread, kSpreadSeconds).OnStart([icon] {
                        icon->SetActive(true);
                    }));
    // The destination's position is read while the sequence is built, so a target that moves later
    // is not followed.
    sequence.Insert(leavesAt,
                    Tween::Move(icon, flight.destination->Position(), FlightSeconds(index)).OnComplete(arrive));
    return item;
}

Handle<TextAnimatedItem> OldGenericRewardAnimator::AddText(TweenSequence sequence, const Flight& flight) {
    TextAnimatedItem& item = _texts.Take(references.BaseText, flight, kUp * kTextStartHeight);
    item.Text->SetText("+ " + std::to_string(flight.qty));

    const Handle<Object> text = item.Self();
    const float at = flight.delay + kTextDelay;
    sequence.Insert(at, Tween::LocalMoveY(text, text->LocalPosition().y + kTextRise, kTextRiseSeconds).OnStart([text] {
        text->SetActive(true);
    }));
    // Pooled texts end their last use faded out, so the fade sets its own start. It lasts a second
    // longer than the rise.
    sequence.Insert(at, UiTween::Fade(item.Text, 0.0f, kTextFadeSeconds).From(1.0f));
    return item;
}

void OldGenericRewardAnimator::Clear() {
    // The tweens end first, so that none moves an item that is already back in its pool.
    Tween::CompleteAll(this);
    // Recycle erases from `moving`, so the loop runs over a list taken out of it.
    for (const auto& icon : std::exchange(_items.moving, {})) {
        if (icon) icon->Img->SetSprite({});
        _items.Recycle(icon, references.DefaultLayer);
    }
    for (const auto& text : std::exchange(_texts.moving, {})) _texts.Recycle(text, references.DefaultLayer);
}
