#include "engine/audio/sound_device.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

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

// ALSA writes a screenful to the terminal when there is no sound card; the log's one line says all there is to say.
class MutedTerminal {
public:
    MutedTerminal() : terminal_(dup(STDERR_FILENO)) {
        const int nowhere = open("/dev/null", O_WRONLY);
        if (terminal_ >= 0) dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    MutedTerminal(const MutedTerminal&) = delete;
    ~MutedTerminal() {
        dup2(terminal_, STDERR_FILENO);
        close(terminal_);
    }

private:
    int terminal_;
};

}  // namespace

SoundDevice::SoundDevice(Mixer& mixer) {
    SDL_AudioSpec format{};
    format.freq = kSampleRate;
    format.format = AUDIO_S16SYS;
    format.channels = 2;
    format.samples = kBufferFrames;
    format.callback = Fill;
    format.userdata = &mixer;
    {
        const MutedTerminal muted;
        driverStarted_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
        if (driverStarted_) id_ = SDL_OpenAudioDevice(nullptr, SDL_FALSE, &format, nullptr, 0);
    }
    if (!IsOpen()) Log::Warning("No sound device, playing in silence: {}", SDL_GetError());
}

SoundDevice::~SoundDevice() {
    if (IsOpen()) SDL_CloseAudioDevice(id_);
    if (driverStarted_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SoundDevice::Start() { SDL_PauseAudioDevice(id_, SDL_FALSE); }

}  // namespace engine
