/*
 * Reads a sound in two stages, its length first and its samples on loading; a failure at either
 * stage leaves a clip of zero frames.
 */
#include "engine/audio/sound_clip.h"

#include "engine/core/log.h"

namespace engine {

SoundClip::SoundClip(std::string name, std::filesystem::path file) : name_(std::move(name)), file_(std::move(file)) {}

SoundClip::SoundClip(std::string name, std::vector<SoundFrame> frames)
    : name_(std::move(name)), length_(frames.size()), frames_(std::move(frames)) {}

std::size_t SoundClip::Length() {
    if (!length_) {
        // A failure is stored as 0, so the file is not tried and logged again.
        length_ = WaveFile::CountFrames(file_).value_or(0);
        if (length_ == 0u) Log::Error("{}: missing, or not 16-bit stereo at {} Hz", file_.string(), kSampleRate);
    }
    return *length_;
}

void SoundClip::Load() {
    // Also true when both are 0, which spares a missing file a second read.
    if (Length() == frames_.size()) return;
    frames_ = WaveFile::Read(file_).value_or(std::vector<SoundFrame>());
    length_ = frames_.size();
    if (frames_.empty()) Log::Error("{}: cannot be read", file_.string());
}

}  // namespace engine
