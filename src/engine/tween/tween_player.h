#pragma once

#include <memory>
#include <vector>

#include "engine/tween/tween_track.h"

namespace engine {

// Owns the running tweens, and advances them once a frame in the order they were made.
class TweenPlayer {
public:
    static TweenPlayer& Current();

    TweenTrack& Add(std::unique_ptr<TweenTrack> track) { return *tracks_.emplace_back(std::move(track)); }
    // Hands a track over to a sequence. Null when the player does not hold it.
    std::unique_ptr<TweenTrack> Release(const TweenTrack& track);
    std::vector<Handle<TweenTrack>> TracksOf(Handle<Tracked> target) const;

    void Advance();

private:
    // Released entries stay as gaps until the end of the next Advance.
    std::vector<std::unique_ptr<TweenTrack>> tracks_;
};

}  // namespace engine
