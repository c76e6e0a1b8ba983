#pragma once

#include <cstdint>
#include <mutex>
#include <span>
#include <vector>

#include "engine/audio/sound_clip.h"

namespace engine {

// Sums the playing clips. Changes of volume and stops glide over a few milliseconds, so nothing clicks,
// and a limiter holds the sum under `kCeiling`. `Mix` may be called from the sound device's thread.
class Mixer {
public:
    // 0 is no voice. The id of a voice that has ended is harmless.
    using VoiceId = std::uint64_t;

    // Just under -1 dB of full scale.
    static constexpr float kCeiling = 0.89f;

    VoiceId Start(const SoundClipPtr& clip, float volume, bool loop = false, std::size_t fromFrame = 0);
    void SetVolume(VoiceId id, float volume);
    // Returns the frame that the voice had reached.
    std::size_t Stop(VoiceId id);
    bool IsPlaying(VoiceId id);

    // While paused the mix is silent and every voice keeps its place.
    void SetPaused(bool paused);

    // The voices' clips must be loaded.
    void Mix(std::span<SoundFrame> output);
    // Lets time pass as `Mix` would, without touching a sample.
    void Skip(std::size_t frames);

private:
    struct Level {
        float left = 0.0f;
        float right = 0.0f;
    };

    struct Voice {
        // 0 once stopped: the voice then lives only until it has glided to silence.
        VoiceId id;
        SoundClipPtr clip;
        std::size_t length;
        std::size_t cursor;
        bool loop;
        float volume;
        float gain;

        void AddTo(std::span<Level> sum);
        void Advance(std::size_t frames);
        bool IsOver() const { return cursor >= length || (id == 0 && gain == 0.0f); }
    };

    Voice* Find(VoiceId id);
    SoundFrame Limit(Level level);

    std::mutex mutex_;
    std::vector<Voice> voices_;
    std::vector<Level> sum_;
    VoiceId lastId_ = 0;
    float limiterGain_ = 1.0f;
    bool paused_ = false;
};

}  // namespace engine
