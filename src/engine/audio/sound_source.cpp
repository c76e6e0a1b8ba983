/*
 * Plays a clip through a mixer voice known by its id, and keeps the frame where a pause stopped it
 * for the next play.
 */
#include "engine/audio/sound_source.h"

#include <algorithm>

#include "engine/audio/audio.h"
#include "engine/audio/mixer.h"

namespace engine {

void SoundSource::Play() {
    if (!clip || IsPlaying()) return;
    Audio::NotePlayed(*clip, volume_);
    voice_ = Audio::Output().Start(clip, volume_, loop, pausedAt_.value_or(0));
    pausedAt_.reset();
}

void SoundSource::Pause() {
    // Without the check, pausing a finished source would record frame 0 and make it count as
    // paused.
    if (IsPlaying()) pausedAt_ = Audio::Output().Stop(voice_);
}

void SoundSource::Stop() {
    Audio::Output().Stop(voice_);
    pausedAt_.reset();
}

bool SoundSource::IsPlaying() const { return Audio::Output().IsPlaying(voice_); }

void SoundSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    Audio::Output().SetVolume(voice_, volume_);
}

}  // namespace engine
