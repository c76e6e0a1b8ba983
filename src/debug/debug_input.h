#pragma once

#include <string>

#include "engine/core/math.h"

// Numbers as the debug menu's inputs take and show them. Text that cannot be read is logged, and counts as zero.
namespace DebugInput {

int ParseInteger(const std::string& text);
float ParseFloat(const std::string& text);
// "x y z".
engine::Vec3 ParseVector(const std::string& text);

std::string Format(float value);
std::string Format(const engine::Vec3& vector);

}  // namespace DebugInput
