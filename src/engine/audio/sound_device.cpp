#include "engine/audio/sound_device.h"

#include <SDL.h>

#include "engine/audio/mixer.h"
#include "engine/core/log.h"

namespace engine {
namespace {

// 12 ms: a hit is heard on the frame that shows it.
constexpr Uint16 kBufferFrames = 512;

void Fill(void* mixer, Uint8* buffer, int bytes) {
    static_cast<Mixer*>(mixer)->Mix(
        {reinterpret_cast<SoundFrame*>(buffer), static_cast<std::size_t>(bytes) / sizeof(SoundFrame)});
}

}  // namespace

SoundDevice::SoundDevice(Mixer& mixer) : driverStarted_(SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
    SDL_AudioSpec format{};
    format.freq = kSampleRate;
    format.format = AUDIO_S16SYS;
    format.channels = 2;
    format.samples = kBufferFrames;
    format.callback = Fill;
    format.userdata = &mixer;
    if (driverStarted_) id_ = SDL_OpenAudioDevice(nullptr, SDL_FALSE, &format, nullptr, 0);
    if (!IsOpen()) Log::Warning("No sound device, playing in silence: {}", SDL_GetError());
}

SoundDevice::~SoundDevice() {
    if (IsOpen()) SDL_CloseAudioDevice(id_);
    if (driverStarted_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SoundDevice::Start() { SDL_PauseAudioDevice(id_, SDL_FALSE); }

}  // namespace engine
