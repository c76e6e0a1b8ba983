/*
 * Finds interface objects by name and works out whether and where a finger can press them. An
 * object with an area is on screen when it is active, not faded out and at least partly within the
 * screen; a press point is found by trying a grid of points and asking UiPointer what they hit.
 * RunUntilShown waits for a widget to appear and settle, after which TapPointOf gives its point or
 * throws the reason why there is none. ReachableButtons goes the other way and lists what can be
 * pressed now.
 */
#include "playtest/screen_probe.h"

#include "app/boot/preloader.h"
#include "engine/render/screen.h"
#include "engine/scene/scenes.h"
#include "engine/ui/fade_group.h"
#include "engine/ui/pointer_listeners.h"
#include "engine/ui/transition_player.h"
#include "engine/ui/ui_pointer.h"
#include "engine/ui/ui_rect.h"
#include "playtest/driver.h"

namespace playtest {
namespace {

constexpr float kFaintest = 0.01f;
constexpr double kLongestEntranceSeconds = 2.0;

// Where a finger tries along each side of a widget that may be partly covered, the middle first.
constexpr std::array kAims = {0.5f, 0.3f, 0.7f, 0.1f, 0.9f};

template <class Visit>
void VisitTree(Object& object, bool activeOnly, const Visit& visit) {
    // An inactive object hides its whole subtree, so its children are not visited either.
    if (activeOnly && !object.IsActive()) return;
    visit(object);
    for (Object* child : object.Children()) VisitTree(*child, activeOnly, visit);
}

// A name may be a path that skips levels. "Shop/Play" matches Play in Shop/Panel/Play: Play is cut
// off the end, Panel does not match the "Shop" that is left, and the next ancestor does. Comparing
// whole endings, and not splitting at slashes, lets an object's own name contain one.
bool Matches(const Object& object, std::string_view name) {
    if (object.name == name) return true;
    if (!name.ends_with(object.name)) return false;
    name.remove_suffix(object.name.size());
    if (!name.ends_with('/')) return false;
    name.remove_suffix(1);
    for (Handle<Object> ancestor = object.Parent(); ancestor; ancestor = ancestor->Parent()) {
        if (Matches(*ancestor, name)) return true;
    }
    return false;
}

std::vector<Handle<Object>> Find(std::string_view name, bool activeOnly) {
    std::vector<Handle<Object>> found;
    for (Object* root : Scenes::AllRoots()) {
        VisitTree(*root, activeOnly, [&](Object& object) {
            if (Matches(object, name)) found.push_back(object);
        });
    }
    return found;
}

std::vector<Handle<Object>> FindOnScreen(std::string_view name) {
    std::vector<Handle<Object>> found = Find(name, true);
    std::erase_if(found, [](Handle<Object> object) { return !IsOnScreen(*object); });
    return found;
}

float OpacityOf(const Object& object) {
    const Handle<FadeGroup> group = object.Get<FadeGroup>();
    // Fades multiply up the tree: a group at 0.5 inside another at 0.5 leaves 0.25. An object
    // without a group changes nothing.
    return (group ? group->alpha : 1.0f) * (object.Parent() ? OpacityOf(*object.Parent()) : 1.0f);
}

std::optional<Rect> ScreenPartOf(const UiRect& area) {
    const Rect whole = area.WorldRect();
    const Rect part{glm::max(whole.min, Vec2(0.0f)), glm::min(whole.max, Screen::Size())};
    // An area beyond the edge comes out with a negative size and one that just touches it with
    // none; neither has a part to press.
    return part.Width() > 0.0f && part.Height() > 0.0f ? std::optional(part) : std::nullopt;
}

bool IsPlaying(const Object& object, TransitionPlayer::Phase phase) {
    const Handle<TransitionPlayer> player = object.Get<TransitionPlayer>();
    // A transition on an ancestor moves this object along, so it counts as well.
    return (player && player->Playing() == phase) || (object.Parent() && IsPlaying(*object.Parent(), phase));
}

// A press on a button's label or icon is a press on the button.
bool PressReaches(const Object& object, Vec2 point) {
    const Handle<Object> hit = UiPointer::HitAt(point);
    if (!hit || !UiPointer::IsEnabled()) return false;
    const Handle<Object> target = UiPointer::PressTargetAt(point);
    // Either the press lands on the object or something inside it, or the object is itself a part
    // of the button that would take the press, and the point hits that button or another of its
    // parts.
    return hit->IsUnder(object) || (target && object.IsUnder(*target) && hit->IsUnder(*target));
}

std::optional<Vec2> AimAt(const Object& object, const std::function<bool(Vec2)>& reaches) {
    const Handle<UiRect> area = object.Get<UiRect>();
    const std::optional<Rect> part = area ? ScreenPartOf(*area) : std::nullopt;
    if (!part) return std::nullopt;
    for (const float y : kAims) {
        for (const float x : kAims) {
            // The first point that works wins. On a part of 200 by 100 at the origin the tries go
            // (100, 50), (60, 50), (140, 50) and so on, at most 25 in all.
            if (const Vec2 point = part->min + part->Size() * Vec2(x, y); reaches(point)) return point;
        }
    }
    return std::nullopt;
}

std::string WhyUnreachable(const Object& object) {
    // Every point is accepted here, so this is the middle of the visible part. TapPointOf asks
    // only about objects on screen, and for those it is missing only when they have no UiRect.
    const std::optional<Vec2> middle = AimAt(object, [](Vec2) { return true; });
    if (!middle) return "is no part of the interface";
    if (!UiPointer::IsEnabled()) return "cannot be pressed while the interface is locked";
    const Handle<Object> hit = UiPointer::HitAt(*middle);
    return hit ? "would not get the press; " + hit->Path() + " would" : "takes no presses now";
}

bool ListensForPresses(const Object& object) {
    bool listens = false;
    object.Each<PressListener>([&](PressListener&) { listens = true; });
    return listens;
}

}  // namespace

std::vector<Handle<Object>> FindObjects(std::string_view name) { return Find(name, false); }

bool IsOnScreen(const Object& object) {
    if (!object.IsActiveInHierarchy()) return false;
    const Handle<UiRect> area = object.Get<UiRect>();
    // An object without a UiRect has no area or fade to check, so being active is enough.
    return !area || (OpacityOf(object) >= kFaintest && ScreenPartOf(*area));
}

bool IsLoadingScreenUp() {
    const Handle<Preloader> preloader = Scenes::FindFirst<Preloader>();
    return preloader && preloader->_screenLoading->IsActiveInHierarchy();
}

void RunUntilShown(Driver& driver, std::string_view name, double timeoutSeconds) {
    using Phase = TransitionPlayer::Phase;
    // The search is made anew at each test, because objects may be created or destroyed while
    // frames run.
    const auto anyShown = [name](const std::function<bool(const Object&)>& also) {
        return std::ranges::any_of(FindOnScreen(name), [&](Handle<Object> object) { return also(*object); });
    };
    const auto isUncovered = [](const Object& object) {
        return !IsPlaying(object, Phase::Outro) &&
               (!IsLoadingScreenUp() || object.IsUnder(*Scenes::FindFirst<Preloader>()->_screenLoading));
    };
    if (!driver.RunUntil([&] { return anyShown(isUncovered); }, timeoutSeconds)) {
        const char* const state = FindObjects(name).empty() ? "does not exist" : "is not on screen";
        throw Failure(fmt::format("after {} s, {} {}", timeoutSeconds, name, state));
    }
    const auto isEntering = [](const Object& object) { return IsPlaying(object, Phase::Intro); };
    // The result is ignored on purpose: a widget still entering after 2 s is not a failure, as it
    // has been shown.
    std::ignore = driver.RunUntil([&] { return !anyShown(isEntering); }, kLongestEntranceSeconds);
}

Vec2 TapPointOf(std::string_view name) {
    const std::vector<Handle<Object>> shown = FindOnScreen(name);
    if (shown.empty())
        throw Failure(fmt::format("{} {}", name, FindObjects(name).empty() ? "does not exist" : "is hidden"));
    // Several objects may share the name. The first that a press reaches is taken, and if there is
    // none the error speaks of the first one shown.
    for (const Handle<Object>& object : shown) {
        if (const auto point = AimAt(*object, [&](Vec2 aim) { return PressReaches(*object, aim); })) return *point;
    }
    throw Failure(fmt::format("{} {}", name, WhyUnreachable(*shown.front())));
}

std::vector<ReachableButton> ReachableButtons() {
    std::vector<ReachableButton> buttons;
    const auto consider = [&buttons](Object& object) {
        if (!ListensForPresses(object) || !IsOnScreen(object)) return;
        // Stricter than PressReaches: the press must go to this very object, so a button nested in
        // another is not listed with a point that belongs to its neighbour.
        const auto point = AimAt(object, [&](Vec2 aim) { return UiPointer::PressTargetAt(aim).Get() == &object; });
        if (point) buttons.push_back({object, *point});
    };
    for (Object* root : Scenes::AllRoots()) VisitTree(*root, true, consider);
    return buttons;
}

}  // namespace playtest
