#pragma once

namespace engine {

enum class TextAlign { Left, Center, Right };
enum class TextVerticalAlign { Top, Middle, Bottom };

// How a text is set in its box.
struct TextFormat {
    // The height of an em, in the box's units.
    float size = 48.0f;
    TextAlign align = TextAlign::Center;
    TextVerticalAlign verticalAlign = TextVerticalAlign::Middle;
    // Without it, lines end only at line feeds.
    bool wrap = false;
    // A text that does not fit shrinks, down to this fraction of its size.
    float smallestScale = 0.5f;
    // From one baseline to the next, in ems.
    float lineSpacing = 1.2f;
    // Off for what a player typed: tags are then shown as they stand.
    bool markup = true;

    bool operator==(const TextFormat&) const = default;
};

}  // namespace engine
