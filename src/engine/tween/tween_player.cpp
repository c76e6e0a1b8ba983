/*
 * Keeps the list of running tracks and moves each unpaused one forward by game or real time.
 * Tracks may be added or released by callbacks in the middle of a pass, so the list shrinks only
 * at its end.
 */
#include "engine/tween/tween_player.h"

#include "engine/core/run_static.h"
#include "engine/core/time.h"

namespace engine {
namespace {

RunStatic<TweenPlayer> player;

}  // namespace

TweenPlayer& TweenPlayer::Current() { return *player; }

std::unique_ptr<TweenTrack> TweenPlayer::Release(const TweenTrack& track) {
    const auto held =
        std::find_if(tracks_.rbegin(), tracks_.rend(), [&](const auto& each) { return each.get() == &track; });
    // Moving the pointer out leaves a null gap, which keeps the indices of a running Advance
    // valid.
    return held == tracks_.rend() ? nullptr : std::move(*held);
}

std::vector<Handle<TweenTrack>> TweenPlayer::TracksOf(Handle<Tracked> target) const {
    std::vector<Handle<TweenTrack>> found;
    for (const auto& track : tracks_) {
        if (track && track->target == target) found.push_back(*track);
    }
    return found;
}

void TweenPlayer::Advance() {
    const float gameSeconds = Time::Delta();
    const float realSeconds = Time::RealDelta();
    // The count is taken first, so tracks added by callbacks wait for the next Advance; indexing
    // survives the list growing.
    for (size_t i = 0, count = tracks_.size(); i < count; ++i) {
        TweenTrack* track = tracks_[i].get();
        if (!track || track->paused) continue;
        track->elapsed += track->unscaled ? realSeconds : gameSeconds;
        track->Seek(track->elapsed, TweenTrack::Callbacks::Call);
        if (track->IsFinished()) track->killed = true;
    }
    std::erase_if(tracks_, [](const auto& track) { return !track || track->IsOver(); });
}

}  // namespace engine
