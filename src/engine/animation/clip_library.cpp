/*
 * Builds clips from data by working out their frames ahead of time, so that playback just mixes
 * finished poses. ReadClip gathers keys, waves and a stride into a Script, and Perform samples it
 * at even phases, adds the parts up control by control and has the controls solve the sum into a
 * pose. Named poses are read before clips because keys may refer to them. Faulty times and unknown
 * pose names are reported on the data node they came from.
 */
#include "engine/animation/clip_library.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/animation/key_track.h"
#include "engine/animation/stride.h"
#include "engine/core/data_node.h"

namespace engine {
namespace {

constexpr float kFramesPerSecond = 60.0f;
constexpr int kMostFrames = 96;  // long clips are slow ones

// A swing added to keyed controls: breathing, a bounce, the arms of a run.
struct Wave {
    PoseControls::Values amplitudes;
    float cycles = 1.0f;
    float peak = 0.0f;  // share of one cycle at which the amplitude is reached
};

// `earliest` itself is allowed; callers that need strictly rising times pass a slightly later one.
float ReadTime(const DataNode& time, float earliest, const Clip& clip) {
    const float seconds = time.As<float>();
    if (seconds < earliest || seconds > clip.length) time.Fail("is out of order or outside the clip");
    return seconds;
}

void ReadEvents(const DataNode& events, Clip& clip) {
    float seconds = 0.0f;
    for (const DataNode& event : events.Items()) {
        // The last event's time is the next one's lower bound, so events may coincide but not go
        // back. They are stored as phases: 0.5 seconds into a 2 second clip becomes 0.25.
        seconds = ReadTime(event.Items(2)[0], seconds, clip);
        clip.events.push_back({static_cast<double>(seconds) / clip.length, event.Items(2)[1].As<std::string>()});
    }
}

Stride ReadStride(const DataNode& data, const Clip& clip) {
    const float contact = data["contact"].As<float>();
    if (contact <= 0.0f || contact >= 1.0f) data["contact"].Fail("must lie between 0 and 1");
    // The stride takes the ground covered in one cycle: a velocity of 3 over 0.8 seconds gives
    // 2.4.
    return {clip.velocity * clip.length, contact, data["lift"].As<float>(), data.Get("roll", 0.0f)};
}

}  // namespace

// The parts of one clip before sampling. Tracks are filed by control, so controls may be keyed at
// different times.
struct ClipLibrary::Script {
    std::map<int, KeyTrack> tracks;
    std::vector<Wave> waves;
    std::optional<Stride> stride;
};

void ClipLibrary::Read(const DataNode& file) {
    if (file.Has("poses")) {
        // Stored one at a time, so a pose can build on an earlier one of the same file. A repeated
        // name replaces the pose for whatever is read afterwards.
        for (const DataNode& pose : file["poses"].Members()) poses_[pose.Key()] = ReadPose(pose);
    }
    if (!file.Has("clips")) return;
    for (const DataNode& clip : file["clips"].Members()) clips_[clip.Key()] = std::make_shared<Clip>(ReadClip(clip));
}

std::shared_ptr<const Clip> ClipLibrary::Find(const std::string& name) const {
    const auto found = clips_.find(name);
    return found == clips_.end() ? nullptr : found->second;
}

PoseControls::Values ClipLibrary::ReadPose(const DataNode& data) const {
    PoseControls::Values values;
    if (data.Has("pose")) {
        const auto base = poses_.find(data["pose"].As<std::string>());
        if (base == poses_.end()) data["pose"].Fail("names no pose written before it");
        values = base->second;
    }
    for (const DataNode& value : data.Members()) {
        const std::string& name = value.Key();
        // These three keys steer the reading and are not controls.
        if (name != "t" && name != "pose" && name != "mirror") controls_.Read(value, values);
    }
    // Mirroring comes last, so it also flips the values taken from the base pose.
    return data.Get("mirror", false) ? controls_.Mirrored(values) : values;
}

void ClipLibrary::ReadKeys(const DataNode& keys, const Clip& clip, Script& script) const {
    float earliest = 0.0f;
    for (const DataNode& key : keys.Items()) {
        const float time = ReadTime(key["t"], earliest, clip);
        for (const auto& [control, value] : ReadPose(key)) script.tracks[control].Add(time, value);
        // The next key must be later by at least the smallest float step, because KeyTrack divides
        // by the time between neighbouring keys.
        earliest = std::nextafter(time, time + 1.0f);
    }
    if (!clip.loops) return;
    // Done after the last key, since closing a track adds its first key again at the end.
    for (auto& [control, track] : script.tracks) track.Close(clip.length);
}

void ClipLibrary::ReadWaves(const DataNode& waves, Script& script) const {
    for (const DataNode& data : waves.Items()) {
        Wave wave{{}, data.Get("cycles", 1.0f), data.Get("peak", 0.0f)};
        for (const DataNode& value : data.Members()) {
            const std::string& name = value.Key();
            if (name != "cycles" && name != "peak") controls_.Read(value, wave.amplitudes);
        }
        script.waves.push_back(std::move(wave));
    }
}

Clip ClipLibrary::ReadClip(const DataNode& data) const {
    Clip clip;
    // Length, looping and velocity are read first because the events, keys and stride below depend
    // on them.
    clip.length = data["length"].As<float>();
    if (clip.length <= 0.0f) data["length"].Fail("must be above 0");
    clip.loops = data.Get("loop", false);
    clip.velocity = data.Get("velocity", Vec3(0.0f));
    if (data.Has("events")) ReadEvents(data["events"], clip);

    Script script;
    if (data.Has("keys")) ReadKeys(data["keys"], clip, script);
    if (data.Has("waves")) ReadWaves(data["waves"], script);
    if (data.Has("stride")) script.stride = ReadStride(data["stride"], clip);
    // Half a second gives 30 steps and 31 frames; beyond 1.6 seconds the 96 steps spread wider. A
    // length above 0 gives at least one step, and so the two frames that Clip::MixInto needs.
    const int steps = std::min(static_cast<int>(std::ceil(clip.length * kFramesPerSecond)), kMostFrames);
    for (int step = 0; step <= steps; ++step) {
        clip.frames.push_back(Perform(script, static_cast<float>(step) / static_cast<float>(steps), clip.length));
    }
    return clip;
}

Pose ClipLibrary::Perform(const Script& script, float phase, float length) const {
    PoseControls::Values values;
    // A control starts from zero at its first use, so a track, waves and a stride that drive the
    // same one add up.
    const auto add = [&](int control, Vec3 value) { values.try_emplace(control, 0.0f).first->second += value; };
    for (const auto& [control, track] : script.tracks) add(control, track.At(phase * length));
    for (const Wave& wave : script.waves) {
        // With 2 cycles and a peak of 0.25, the full amplitude comes at phase 0.125 and its
        // opposite at 0.375.
        const float swing = std::cos(2.0f * kPi * (phase * wave.cycles - wave.peak));
        for (const auto& [control, amplitude] : wave.amplitudes) add(control, amplitude * swing);
    }
    for (size_t limb = 0; script.stride && limb < skeleton_.limbs.size(); ++limb) {
        if (!skeleton_.limbs[limb].sole) continue;
        add(controls_.TargetOf(limb), script.stride->Offset(phase));
        add(controls_.EndOf(limb), {script.stride->Pitch(phase), 0.0f, 0.0f});
        // The second foot runs half a cycle ahead, so the stride is asked for phases up to 1.5.
        // This changes `phase` itself, so the tracks and waves must be done by now.
        phase += 0.5f;  // feet take turns
    }
    return controls_.Solve(values);
}

}  // namespace engine
