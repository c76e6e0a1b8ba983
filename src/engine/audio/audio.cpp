/*
 * Keeps the run's clips, its mixer, a log of started sounds and at most one output: a device or a
 * recording. Opening either loads the clips known so far, and later ones are loaded as they are
 * asked for. Each frame's advance mixes into a recording, leaves the work to an open device, or,
 * with neither, moves the voices on unheard.
 */
#include "engine/audio/audio.h"

#include <cmath>
#include <map>
#include <utility>

#include "engine/audio/mixer.h"
#include "engine/audio/sound_device.h"
#include "engine/core/assets.h"
#include "engine/core/run_static.h"

namespace engine {
namespace {

constexpr std::size_t kPlayedKept = 4096;

struct AudioState {
    std::map<std::string, SoundClipPtr> clips;
    std::deque<PlayedSound> played;
    double seconds = 0.0;
    Mixer mixer;
    // After the mixer, so that its thread has ended before the mixer goes.
    std::optional<SoundDevice> device;
    std::optional<std::vector<SoundFrame>> recording;

    bool IsHeard() const { return device || recording; }

    void LoadClips() {
        for (auto& [name, clip] : clips) clip->Load();
    }
};

RunStatic<AudioState> state;

// Rounding the running total, not each step, keeps a long recording in step with the game.
std::size_t FrameAt(double seconds) { return static_cast<std::size_t>(std::llround(seconds * kSampleRate)); }

}  // namespace

SoundClipPtr Audio::Clip(const std::string& name) {
    SoundClipPtr& clip = state->clips[name];
    // Looking up a new name has already inserted an empty pointer, which is filled in place
    // through the reference.
    if (!clip) clip = std::make_shared<SoundClip>(name, Assets::Path("sounds/" + name + ".wav"));
    if (state->IsHeard()) clip->Load();
    return clip;
}

void Audio::PlayOnce(const SoundClipPtr& clip, float volume) {
    if (!clip) return;
    // Noted before the tests below, so the log also holds sounds that are silent or have no
    // output.
    NotePlayed(*clip, volume);
    if (state->IsHeard() && volume > 0.0f) state->mixer.Start(clip, volume);
}

const std::deque<PlayedSound>& Audio::Played() { return state->played; }

void Audio::ClearPlayed() { state->played.clear(); }

void Audio::OpenDevice() {
    if (state->IsHeard()) return;
    if (!state->device.emplace(state->mixer).IsOpen()) {
        // A device that failed to open is dropped, so `IsHeard` stays false and `Advance` goes on
        // skipping.
        state->device.reset();
        return;
    }
    // Clips come before the start, since the device's thread then calls `Mix`, which needs them
    // loaded.
    state->LoadClips();
    state->device->Start();
}

void Audio::StartRecording() {
    // The device goes first so that its thread no longer takes frames the recording should get.
    state->device.reset();
    state->LoadClips();
    state->recording.emplace();
    state->seconds = 0.0;
    ClearPlayed();
}

std::vector<SoundFrame> Audio::StopRecording() {
    return std::exchange(state->recording, std::nullopt).value_or(std::vector<SoundFrame>());
}

void Audio::Advance(float realSeconds) {
    const std::size_t before = FrameAt(state->seconds);
    state->seconds += realSeconds;
    // Steps of 10.4 frames reach totals of 10, 21, 31 and 42, and so yield 10, 11, 10 and 11
    // frames.
    const std::size_t frames = FrameAt(state->seconds) - before;
    if (auto& recording = state->recording) {
        recording->resize(recording->size() + frames);
        state->mixer.Mix(std::span(*recording).last(frames));
    } else if (!state->device) {
        state->mixer.Skip(frames);
    }
}

void Audio::SetPaused(bool paused) { state->mixer.SetPaused(paused); }

Mixer& Audio::Output() { return state->mixer; }

void Audio::NotePlayed(const SoundClip& clip, float volume) {
    if (state->played.size() == kPlayedKept) state->played.pop_front();
    state->played.push_back({clip.Name(), volume, state->seconds});
}

}  // namespace engine
