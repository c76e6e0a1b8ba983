#pragma once

#include <cstdint>

#include "engine/audio/sound_clip.h"
#include "engine/scene/component.h"

namespace engine {

// Plays one clip under control. It stops when it is disabled or destroyed.
class SoundSource : public Component {
public:
    // Both are read by `Play`.
    SoundClipPtr clip;
    bool loop = false;

    // Goes on from where it was paused, or else starts from the beginning. Does nothing while playing.
    void Play();
    void Pause();
    void Stop();

    bool IsPlaying() const;
    bool IsPaused() const { return pausedAt_.has_value(); }

    float Volume() const { return volume_; }
    // 0 to 1.
    void SetVolume(float volume);

protected:
    void OnDisable() override { Stop(); }

private:
    std::uint64_t voice_ = 0;
    std::optional<std::size_t> pausedAt_;
    float volume_ = 1.0f;
};

}  // namespace engine
