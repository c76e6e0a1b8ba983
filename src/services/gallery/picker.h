#pragma once

#include <filesystem>
#include <functional>
#include <optional>

namespace services {

class Overlay;

// A full screen of thumbnails, each a button named after its file.
Overlay& OpenPicker(const std::filesystem::path& folder,
                    std::function<void(const std::optional<std::filesystem::path>&)> onPicked);

}  // namespace services
