#include "mixdown.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

#include "filter.h"
#include "room.h"
#include "voice.h"

namespace baker {
namespace {

// Equal notes are synthesised this many times and then take turns: cheap, yet not mechanical.
constexpr std::size_t kTakes = 3;
constexpr float kInaudibleDb = -54.0f;
constexpr float kFadeOutSeconds = 0.02f;
constexpr Filter kSubsonicCut = {.pass = Pass::High, .hz = 28.0f, .q = 0.7f};
// Far below hearing; it keeps dying filters out of the denormal numbers, which are very slow.
constexpr float kNoiseFloor = 1e-9f;

// `played` is the caller's, so that one long buffer serves every track.
void Play(const Track& track, float detune, Noise& noise, Stereo& played) {
    std::map<std::tuple<float, std::size_t, std::size_t>, Stereo> takes;
    played.Resize(0);
    for (std::size_t i = 0; i < track.notes.size(); ++i) {
        const Note& note = track.notes[i];
        Stereo& take = takes[{note.pitch, Frames(note.seconds), i % kTakes}];
        if (take.Size() == 0) take = Voice(track.instrument, note, detune, noise);
        played.Add(take, Frames(note.start), note.gain * track.gain, note.pan);
    }
}

Stereo PlayInRoom(const Recipe& recipe) {
    Noise noise(recipe.name);
    Stereo mix;
    Stereo send;
    Stereo played;
    for (const Track& track : recipe.tracks) {
        Play(track, recipe.detune, noise, played);
        mix.Add(played, 0, 1.0f);
        send.Add(played, 0, track.room);
    }
    for (float& sample : send.left) sample += kNoiseFloor * noise.Signed();
    for (float& sample : send.right) sample += kNoiseFloor * noise.Signed();
    mix.Add(Reverberate(std::move(send), recipe.roomSeconds), 0, 1.0f);
    return mix;
}

// What rings on past the end is heard at the start, as it would be on the second time round.
void Wrap(Mono& samples, std::size_t frames) {
    for (std::size_t i = frames; i < samples.size(); ++i) samples[i % frames] += samples[i];
    samples.resize(frames);
}

void RoundPeaks(Mono& samples, float peak, float drive) {
    for (float& sample : samples) sample = std::tanh(drive * sample / peak) / std::tanh(drive);
}

void TrimTail(Stereo& sound) {
    const float inaudible = GainOfDb(kInaudibleDb);
    std::size_t end = sound.Size();
    while (end > 0 && std::max(std::abs(sound.left[end - 1]), std::abs(sound.right[end - 1])) < inaudible) --end;
    const std::size_t fade = Frames(kFadeOutSeconds);
    sound.Resize(end + fade);
    for (std::size_t i = 0; i < fade; ++i) {
        const float gain = 1.0f - static_cast<float>(i + 1) / static_cast<float>(fade);
        sound.left[end + i] *= gain;
        sound.right[end + i] *= gain;
    }
}

}  // namespace

Stereo MixDown(const Recipe& recipe) {
    Stereo mix = PlayInRoom(recipe);
    for (Mono* side : {&mix.left, &mix.right}) {
        ApplyFilter(*side, kSubsonicCut);
        if (recipe.loopSeconds) Wrap(*side, Frames(*recipe.loopSeconds));
    }
    const float peak = mix.Peak();
    for (Mono* side : {&mix.left, &mix.right}) RoundPeaks(*side, peak, recipe.drive);
    if (!recipe.loopSeconds) TrimTail(mix);
    mix.Scale(GainOfDb(recipe.peakDb));
    return mix;
}

}  // namespace baker
