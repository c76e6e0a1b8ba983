/*
 * Turns the named entrances and idles into timed motions on a TransitionPlayer. An entrance goes
 * from an unseen or displaced pose to the resting pose `{}`, and its outro goes the other way.
 * Motions are appended with their own target, so one player can move many widgets together.
 */
#include "content/ui/widgets/motions.h"

namespace Widgets {
namespace {

constexpr float kFadeSeconds = 0.2f;
constexpr float kArriveSeconds = 0.36f;
constexpr float kLeaveSeconds = 0.16f;
constexpr float kSlideDistance = 220.0f;

// The offset to start from, with y pointing up: FromTop begins 220 above its place. Fade has no
// offset, so it gets the resting pose.
UiPose AwayPose(Entrance entrance) {
    switch (entrance) {
        case Entrance::Pop: return {.scale = 0.6f};
        case Entrance::FromTop: return {.shift = {0.0f, kSlideDistance}};
        case Entrance::FromBottom: return {.shift = {0.0f, -kSlideDistance}};
        case Entrance::FromLeft: return {.shift = {-kSlideDistance, 0.0f}};
        case Entrance::FromRight: return {.shift = {kSlideDistance, 0.0f}};
        case Entrance::Fade: break;
    }
    return {};
}

UiMotion IdleMotion(Object& target, Idle idle) {
    switch (idle) {
        case Idle::Pulse: return {target, {}, {.scale = 1.05f}, 0.6f, Ease::InOutSine};
        case Idle::Bob: return {target, {}, {.shift = {0.0f, 18.0f}}, 0.8f, Ease::InOutSine};
        // Swings between two tilted poses and so, unlike the others, does not start at rest.
        case Idle::Sway: return {target, {.degrees = -4.0f}, {.degrees = 4.0f}, 1.1f, Ease::InOutSine};
        // A full turn in 16 seconds, 22.5 degrees a second. It ends looking as it began, so the
        // loop can restart without a visible jump.
        case Idle::Spin: return {target, {}, {.degrees = -360.0f}, 16.0f, Ease::Linear};
        case Idle::Blink: break;
    }
    return {target, {}, {.alpha = 0.45f}, 0.6f, Ease::InOutSine};
}

}  // namespace

TransitionPlayer& Animated(Widget widget) {
    // A player that is there is reused with its motions, but it will now play on activation. A
    // popup's root should not be passed, because the popup starts its intro itself.
    const auto existing = widget.Self().Get<TransitionPlayer>();
    TransitionPlayer& player = existing ? *existing : widget.Add<TransitionPlayer>();
    player.playOnEnable = true;
    return player;
}

void AddEntrance(TransitionPlayer& player, Object& target, Entrance entrance, float delay) {
    const UiPose unseen{.alpha = 0.0f};
    // The fade takes 0.2 seconds and the move 0.36, so the target is opaque before it settles. The
    // delay holds back only the way in; on the way out everything leaves at once.
    player.intro.push_back({target, unseen, {}, kFadeSeconds, Ease::OutQuad, delay});
    player.outro.push_back({target, {}, unseen, kLeaveSeconds, Ease::InQuad});
    if (entrance == Entrance::Fade) return;

    const UiPose away = AwayPose(entrance);
    player.intro.push_back({target, away, {}, kArriveSeconds, Ease::OutBack, delay});
    // What pops in only fades out: it may be a button that is still springing back from its click.
    if (entrance != Entrance::Pop) player.outro.push_back({target, {}, away, kLeaveSeconds, Ease::InCubic});
}

void AddIdle(TransitionPlayer& player, Object& target, Idle idle) {
    player.loop.push_back(IdleMotion(target, idle));
    // The flag belongs to the player and not to the motion, so the last idle added decides for
    // all. Give a Spin its own player if something else pulses or bobs.
    player.loopBackAndForth = idle != Idle::Spin;
}

}  // namespace Widgets
