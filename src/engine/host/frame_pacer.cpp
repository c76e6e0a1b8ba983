#include "engine/host/frame_pacer.h"

namespace engine {
namespace {

// A frame this close to its period was timed by the display. Sleeping as well would drift against the display's
// clock until a refresh was missed.
constexpr int kDisplayPacedPercent = 97;

}  // namespace

FramePacer::NextFrame FramePacer::Schedule(Clock::time_point now, int framesPerSecond) {
    const Clock::duration period = Clock::duration(std::chrono::seconds(1)) / framesPerSecond;
    const Clock::duration used = now - frameStart_;
    const Clock::duration length = used * 100 >= period * kDisplayPacedPercent ? used : period;
    frameStart_ += length;
    return {frameStart_, std::chrono::duration<float>(length).count()};
}

}  // namespace engine
