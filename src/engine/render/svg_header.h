#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace engine {

// What the <svg> element of a drawing says about it.
struct SvgHeader {
    Vec2 size{0.0f};    // `width` and `height`, or else the size of `viewBox`
    Vec4 border{0.0f};  // `data-border="left bottom right top"`, or one number for all four
};

std::optional<SvgHeader> ReadSvgHeader(std::string_view svg);

// The same drawing, declared to fill exactly this many pixels.
std::optional<std::string> StretchSvg(std::string_view svg, int width, int height);

}  // namespace engine
