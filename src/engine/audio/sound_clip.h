#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/wave_file.h"

namespace engine {

// A sound file, left unread until it is needed. One that cannot be read is logged once and is silent.
class SoundClip {
public:
    SoundClip(std::string name, std::filesystem::path file);
    SoundClip(std::string name, std::vector<SoundFrame> frames);

    const std::string& Name() const { return name_; }

    // In frames. Reads at most the file's header.
    std::size_t Length();

    void Load();
    // Empty until loaded.
    std::span<const SoundFrame> Frames() const { return frames_; }

private:
    std::string name_;
    std::filesystem::path file_;
    std::optional<std::size_t> length_;
    std::vector<SoundFrame> frames_;
};

using SoundClipPtr = std::shared_ptr<SoundClip>;

}  // namespace engine
