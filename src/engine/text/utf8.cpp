/*
 * Reads and changes UTF-8 one character at a time. Take alone decides where a character ends, and
 * Length, Prefix and ToUpper step through a text with it, so they agree on broken bytes too.
 */
#include "engine/text/utf8.h"

#include <algorithm>
#include <iterator>

#include <utf8cpp/utf8.h>

namespace engine::utf8 {
namespace {

constexpr std::size_t kLongestSequence = 4;

// Small letters from `first` to `last`, `step` apart, whose capitals lie `distance` below them.
struct SmallLetters {
    char32_t first, last, step, distance;
};

// The gaps between ranges matter: "÷" lies between "ö" and "ø", and the final sigma "ς" between
// "ρ" and "σ", and both stay as they are.
constexpr SmallLetters kSmallLetters[] = {
    {U'a', U'z', 1, 32}, {U'à', U'ö', 1, 32}, {U'ø', U'þ', 1, 32}, {U'ā', U'į', 2, 1},
    {U'ĺ', U'ň', 2, 1},  {U'ŋ', U'ŷ', 2, 1},  {U'ź', U'ž', 2, 1},  {U'α', U'ρ', 1, 32},
    {U'σ', U'ω', 1, 32}, {U'а', U'я', 1, 32}, {U'ѐ', U'џ', 1, 80},
};

char32_t Capital(char32_t character) {
    for (const auto& [first, last, step, distance] : kSmallLetters) {
        // Where small letters and capitals alternate, the step tells them apart: "ă" is 2 after
        // "ā" and matches, while "Ă" is 1 after it and does not.
        if (character >= first && character <= last && (character - first) % step == 0) {
            return character - distance;
        }
    }
    return character;
}

}  // namespace

char32_t Take(std::string_view& text) {
    const std::string_view head = text.substr(0, kLongestSequence);
    // Only a fault at the very start counts; a later sequence may well be cut off by the end of
    // the window.
    if (::utf8::find_invalid(head.begin(), head.end()) == head.begin()) {
        text.remove_prefix(1);
        return kReplacement;
    }
    auto next = head.begin();
    // The check above has shown this sequence to be valid, so the unchecked read stays within it.
    const char32_t character = ::utf8::unchecked::next(next);
    text.remove_prefix(static_cast<std::size_t>(next - head.begin()));
    return character;
}

void Append(std::string& text, char32_t character) { ::utf8::unchecked::append(character, std::back_inserter(text)); }

std::size_t Length(std::string_view text) {
    std::size_t length = 0;
    for (; !text.empty(); Take(text)) ++length;
    return length;
}

// Returns a view into the same text, cut between characters: 2 of "été" are 3 bytes.
std::string_view Prefix(std::string_view text, std::size_t count) {
    std::string_view rest = text;
    for (; count > 0 && !rest.empty(); --count) Take(rest);
    return text.substr(0, text.size() - rest.size());
}

std::string ToUpper(std::string_view text) {
    std::string upper;
    while (!text.empty()) {
        const std::string_view before = text;
        const char32_t character = Take(text);
        if (character == kReplacement) {
            // Copies the source bytes, because Take returns the same value for a broken byte and
            // for a real U+FFFD.
            upper += before.substr(0, before.size() - text.size());
        } else if (character == U'ß') {
            // The result can have more characters than the text: "straße" has 6, "STRASSE" 7.
            upper += "SS";
        } else {
            Append(upper, Capital(character));
        }
    }
    return upper;
}

}  // namespace engine::utf8
