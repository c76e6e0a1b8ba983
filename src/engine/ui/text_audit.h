#pragma once

#include <string>
#include <vector>

// What a reader would find on screen, for tests and tools. Nothing has to be drawn first.
namespace engine::TextAudit {

// Those that are not empty, faded out, masked out or off the screen, without their tags, in the scenes' order.
std::vector<std::string> ShownTexts();

// A line for each shown text that overflows its box, lacks a translation or lacks a glyph:
// `UI/Title: "Play" overflows its box`.
std::vector<std::string> Faults();

}  // namespace engine::TextAudit
