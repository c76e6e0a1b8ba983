#include "engine/render/svg_library.h"

#include "engine/core/assets.h"
#include "engine/core/log.h"

namespace engine::SvgLibrary {
namespace {

constexpr Rgba8 kMissingColor{255, 0, 255};
constexpr float kMissingSize = 64.0f;

std::string FileOf(std::string_view name) { return "images/" + std::string(name) + ".svg"; }

std::string Read(std::string_view name) { return Exists(name) ? Assets::Read(FileOf(name)) : std::string(); }

void ReportUnusable(std::string_view name) {
    Log::Error("images/{}.svg is missing or is not a sized SVG drawing", name);
}

}  // namespace

bool Exists(std::string_view name) { return Assets::Exists(FileOf(name)); }

std::vector<std::string> List(std::string_view folder) {
    const std::filesystem::path root = Assets::Path("images");
    std::vector<std::string> names;
    std::error_code error;
    // With the error code, a folder that cannot be opened gives an empty list instead of an
    // exception.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root / folder, error)) {
        if (entry.path().extension() != ".svg") continue;
        // Relative to images/ and not to the folder asked for, so a listed name can go straight
        // into Header or Rasterise: images/icons/coin.svg becomes "icons/coin".
        names.push_back(entry.path().lexically_relative(root).replace_extension().generic_string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

SvgHeader Header(std::string_view name) {
    if (const std::optional<SvgHeader> header = ReadSvgHeader(Read(name))) return *header;
    ReportUnusable(name);
    return {.size = Vec2(kMissingSize)};
}

Bitmap Rasterise(std::string_view name, int width, int height) {
    if (std::optional<Bitmap> bitmap = Bitmap::FromSvg(Read(name), width, height)) return std::move(*bitmap);
    ReportUnusable(name);
    return {width, height, kMissingColor};
}

}  // namespace engine::SvgLibrary
