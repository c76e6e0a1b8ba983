#pragma once

namespace engine {

// True of the characters and punctuation of Chinese and Japanese, which are written without spaces.
bool IsIdeographic(char32_t character);

// Whether a line may end after one character and the next begin with the other.
bool MayBreakBetween(char32_t before, char32_t after);

}  // namespace engine
