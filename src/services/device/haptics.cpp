/*
 * Maps each preset to a strength and a length and plays it on the first device that can rumble.
 * OpenDevice puts a Motor in the run's state, and Play uses it if it is there. Listeners to
 * OnPlayed hear of each preset either way, even on a host with no such device.
 */
#include "services/device/haptics.h"

#include <optional>

#include <SDL.h>

#include "engine/core/run_static.h"

namespace services::Haptics {
namespace {

struct Pulse {
    float strength;
    Uint32 milliseconds;
};

Pulse PulseOf(HapticPreset preset) {
    switch (preset) {
        case HapticPreset::Selection: return {0.25f, 15};
        case HapticPreset::LightImpact: return {0.4f, 30};
        case HapticPreset::MediumImpact: return {0.65f, 50};
        case HapticPreset::Success: return {0.75f, 140};
        case HapticPreset::Failure: return {1.0f, 280};
    }
    return {};
}

// The first device that can rumble, if there is one.
class Motor {
public:
    Motor() : started_(SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0) {
        // Stops at the first device that TryOpen accepts, and opens nothing if the subsystem did
        // not start.
        for (int index = 0; started_ && !device_ && index < SDL_NumHaptics(); ++index) TryOpen(index);
    }
    Motor(const Motor&) = delete;
    ~Motor() {
        // The device goes before the subsystem that serves it, and the subsystem is quit only if
        // its start succeeded.
        if (device_) SDL_HapticClose(device_);
        if (started_) SDL_QuitSubSystem(SDL_INIT_HAPTIC);
    }

    void Play(Pulse pulse) {
        if (device_) SDL_HapticRumblePlay(device_, pulse.strength, pulse.milliseconds);
    }

private:
    void TryOpen(int index) {
        SDL_Haptic* device = SDL_HapticOpen(index);
        // A haptic device may open and still not support rumble; it is then closed and the search
        // goes on.
        if (device && SDL_HapticRumbleInit(device) == 0) {
            device_ = device;
        } else if (device) {
            SDL_HapticClose(device);
        }
    }

    bool started_;
    SDL_Haptic* device_ = nullptr;
};

struct HapticsState {
    std::optional<Motor> motor;
    engine::Event<HapticPreset> onPlayed;
};

engine::RunStatic<HapticsState> state;

}  // namespace

// A second call destroys the earlier Motor, closing its device, before it looks again.
void OpenDevice() { state->motor.emplace(); }

void Play(HapticPreset preset) {
    if (state->motor) state->motor->Play(PulseOf(preset));
    state->onPlayed.Raise(preset);
}

engine::Event<HapticPreset>& OnPlayed() { return state->onPlayed; }

}  // namespace services::Haptics
