#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/audio/sound_clip.h"

namespace engine {

class Mixer;

struct PlayedSound {
    std::string clip;
    float volume = 0.0f;
    // Real seconds since the run, or the latest recording, began.
    double seconds = 0.0;
};

// The run's sound. Until a device is opened or a recording started no sample is read or mixed,
// though sources keep their state and their place. Sound runs in real time, whatever the time scale.
namespace Audio {

// The baked file `sounds/<name>.wav`; one clip for each name.
SoundClipPtr Clip(const std::string& name);

// A missing clip plays nothing.
void PlayOnce(const SoundClipPtr& clip, float volume = 1.0f);

// The one-shots and sources that were started, oldest first; the last few thousand are kept.
const std::deque<PlayedSound>& Played();
void ClearPlayed();

// Opens the loudspeakers, if there are any, and reads the clips. Call it once the first frame is on screen.
void OpenDevice();

// From now on each frame's share of the mix is kept instead of being sent to a device. Clears `Played`.
void StartRecording();
// The mix since `StartRecording`; empty if there was none.
std::vector<SoundFrame> StopRecording();

// For the engine itself.
void Advance(float realSeconds);
void SetPaused(bool paused);
Mixer& Output();
void NotePlayed(const SoundClip& clip, float volume);

}  // namespace Audio
}  // namespace engine
