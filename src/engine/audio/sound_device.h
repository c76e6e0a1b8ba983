#pragma once

#include <cstdint>

namespace engine {

class Mixer;

// The host's loudspeakers, which pull from `mixer` on a thread of their own for as long as this lives.
class SoundDevice {
public:
    // Where there is no device this logs a warning and stays closed.
    explicit SoundDevice(Mixer& mixer);
    ~SoundDevice();
    SoundDevice(const SoundDevice&) = delete;
    SoundDevice& operator=(const SoundDevice&) = delete;

    bool IsOpen() const { return id_ != 0; }
    void Start();

private:
    bool driverStarted_ = false;
    std::uint32_t id_ = 0;
};

}  // namespace engine
