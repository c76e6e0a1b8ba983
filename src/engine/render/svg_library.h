#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/render/bitmap.h"
#include "engine/render/svg_header.h"

// The drawings in assets/images, named by their path there without ".svg": "icons/coin".
// A missing or malformed one is logged as an error and stands out in magenta.
namespace engine::SvgLibrary {

bool Exists(std::string_view name);
// Sorted names of every drawing in a folder and below it; "" for all.
std::vector<std::string> List(std::string_view folder);

SvgHeader Header(std::string_view name);
Bitmap Rasterise(std::string_view name, int width, int height);

}  // namespace engine::SvgLibrary
