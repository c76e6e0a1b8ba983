/*
 * Saves the game's picture and sound to files. A shot is taken at once from the offscreen display,
 * while a recording spans two calls, start and then stop, with the file named at the stop.
 */
#include "engine/audio/audio.h"
#include "engine/core/wave_file.h"
#include "engine/host/display.h"
#include "engine/render/bitmap.h"
#include "playtest/commands/commands.h"

namespace playtest {
namespace {

using namespace engine;

enum class Recording { Start, Stop };

void Shot(Driver& driver, Arguments& arguments, Answer&) {
    const std::string file = arguments.Rest("FILE.png");
    if (!driver.OffscreenDisplay().Capture().SavePng(file)) throw Failure(fmt::format("{} cannot be written", file));
}

void Record(Driver&, Arguments& arguments, Answer&) {
    if (arguments.Choice<Recording>({"start", "stop"}) == Recording::Start) {
        arguments.Finish();
        return Audio::StartRecording();
    }
    const std::string file = arguments.Rest("FILE.wav");
    // The recording ends before the mix is checked, so a stop that then fails has still ended it.
    const std::vector<SoundFrame> mix = Audio::StopRecording();
    if (mix.empty()) throw Failure("nothing was recorded");
    if (!WaveFile::Write(file, mix)) throw Failure(fmt::format("{} cannot be written", file));
}

}  // namespace

void AddCaptureCommands(CommandTable& table) {
    table.Add("shot", Shot);
    table.Add("record", Record);
}

}  // namespace playtest
