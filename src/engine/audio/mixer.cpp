/*
 * Sums the voices as floats into a scratch buffer and passes the result through a limiter to the
 * output. Starting, stopping and volume changes only edit a voice under the mutex; mixing then
 * moves its gain towards the volume frame by frame. Voices that are over are erased after a mix or
 * a skip, so an id can stop being found between two calls.
 */
#include "engine/audio/mixer.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// A full change from 0 to 1 takes a hundredth of a second, and a smaller one proportionally less.
constexpr float kGlidePerFrame = 1.0f / (0.01f * kSampleRate);
constexpr float kLimiterRecoveryPerFrame = 1.0f / (0.15f * kSampleRate);
constexpr float kLevelPerUnit = 1.0f / INT16_MAX;

}  // namespace

Mixer::VoiceId Mixer::Start(const SoundClipPtr& clip, float volume, bool loop, std::size_t fromFrame) {
    const std::size_t length = clip->Length();
    // An empty clip ends here too, as its length is 0.
    if (fromFrame >= length) return 0;
    // A one-shot needs its attack; anything else may begin in the middle of a wave.
    const float gain = loop || fromFrame > 0 ? 0.0f : volume;
    const std::scoped_lock lock(mutex_);
    voices_.push_back({++lastId_, clip, length, fromFrame, loop, volume, gain});
    return lastId_;
}

void Mixer::SetVolume(VoiceId id, float volume) {
    const std::scoped_lock lock(mutex_);
    if (Voice* voice = Find(id)) voice->volume = volume;
}

std::size_t Mixer::Stop(VoiceId id) {
    const std::scoped_lock lock(mutex_);
    Voice* voice = Find(id);
    if (!voice) return 0;
    // Without its id the voice can no longer be found, but it stays in the list so that `Mix` can
    // fade it out.
    voice->id = 0;
    voice->volume = 0.0f;
    return voice->cursor;
}

bool Mixer::IsPlaying(VoiceId id) {
    const std::scoped_lock lock(mutex_);
    return Find(id) != nullptr;
}

void Mixer::SetPaused(bool paused) {
    const std::scoped_lock lock(mutex_);
    paused_ = paused;
}

void Mixer::Mix(std::span<SoundFrame> output) {
    const std::scoped_lock lock(mutex_);
    sum_.assign(output.size(), {});
    if (!paused_) {
        for (Voice& voice : voices_) voice.AddTo(sum_);
        std::erase_if(voices_, [](const Voice& voice) { return voice.IsOver(); });
    }
    std::ranges::transform(sum_, output.begin(), [this](Level level) { return Limit(level); });
}

void Mixer::Skip(std::size_t frames) {
    const std::scoped_lock lock(mutex_);
    if (paused_) return;
    for (Voice& voice : voices_) {
        voice.Advance(frames);
        // Nothing is heard, so no glide is needed; a stopped voice drops to zero at once and is
        // erased below.
        voice.gain = voice.volume;
    }
    std::erase_if(voices_, [](const Voice& voice) { return voice.IsOver(); });
}

Mixer::Voice* Mixer::Find(VoiceId id) {
    const auto found = std::ranges::find(voices_, id, &Voice::id);
    // Stopped voices still in the list share the id 0, so a search for 0 could find one and must
    // be refused.
    return id != 0 && found != voices_.end() ? &*found : nullptr;
}

// The gain drops at once to what this frame allows, and then recovers slowly.
SoundFrame Mixer::Limit(Level level) {
    limiterGain_ += (1.0f - limiterGain_) * kLimiterRecoveryPerFrame;
    const float peak = std::max(std::abs(level.left), std::abs(level.right));
    // A peak of 1.78 at full gain sets the gain to 0.5. Both sides share it, which keeps their
    // balance.
    if (peak * limiterGain_ > kCeiling) limiterGain_ = kCeiling / peak;
    return SoundFrame::FromLevels(level.left * limiterGain_, level.right * limiterGain_);
}

void Mixer::Voice::AddTo(std::span<Level> sum) {
    const std::span<const SoundFrame> frames = clip->Frames();
    // The samples really loaded set the bound for the cursor; if there are none, the voice is over
    // at once.
    length = frames.size();
    for (Level& level : sum) {
        if (IsOver()) return;
        // Clamping lands exactly on the volume instead of overshooting, which the test for a gain
        // of 0 in `IsOver` relies on.
        gain = std::clamp(volume, gain - kGlidePerFrame, gain + kGlidePerFrame);
        level.left += frames[cursor].left * kLevelPerUnit * gain;
        level.right += frames[cursor].right * kLevelPerUnit * gain;
        Advance(1);
    }
}

void Mixer::Voice::Advance(std::size_t frames) {
    cursor += frames;
    // The remainder copes with several turns at once: in a loop of 100 frames, cursor 95 plus 230
    // becomes 25.
    if (loop && cursor >= length) cursor %= length;
}

}  // namespace engine
