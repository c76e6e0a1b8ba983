#pragma once

namespace engine {

// True of the characters and punctuation of Chinese and Japanese, which are written without spaces.
bool IsIdeographic(char32_t character);

// Marks where a phrase of Japanese or Chinese ends; shows nothing.
inline constexpr char32_t kPhraseMark = U'\u200B';

// Whether a line may end after one character and the next begin with the other.
bool MayBreakBetween(char32_t before, char32_t after);

// Of those places, the ones that a text whose phrases are marked prefers: after a mark, after ideographic punctuation,
// and between the words of other scripts. A number stays with the counter after it.
bool EndsAPhrase(char32_t before, char32_t after);

}  // namespace engine
