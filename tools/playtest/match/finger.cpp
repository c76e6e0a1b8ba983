/*
 * Spreads a gesture over frames: Begin sets how far it goes, and each Advance while it lasts feeds
 * one press, move or release to the game.
 */
#include "playtest/match/finger.h"

#include "engine/input/input_feed.h"
#include "engine/render/screen.h"

namespace playtest {

using namespace engine;

void Finger::Begin(Vec2 screenWidths, int frames) {
    travel_ = screenWidths * static_cast<float>(Screen::Width());
    frame_ = 0;
    frames_ = frames;
}

void Finger::Advance() {
    if (!IsBusy()) return;
    constexpr Vec2 kThumb{0.5f, 0.25f};  // of the screen
    // A swipe's 6 frames stand at 0, 0.2, 0.4, 0.6, 0.8 and 1 of the travel, so the release is
    // exactly at its end.
    const Vec2 point =
        Screen::Size() * kThumb + travel_ * (static_cast<float>(frame_) / static_cast<float>(frames_ - 1));
    if (frame_++ == 0) return InputFeed::Press(point);
    // The count has already gone up, so in the last frame the finger is no longer busy and lets
    // go.
    IsBusy() ? InputFeed::Move(point) : InputFeed::Release(point);
}

}  // namespace playtest
