/*
 * Converts between keys and their names through one table whose index is the enumerator's value,
 * so the table must keep the order of Key.
 */
#include "engine/input/key.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace engine {
namespace {

// clang-format off
constexpr std::array<std::string_view, kKeyCount> kNames = {
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
    "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z",
    "Space", "Tab", "Enter", "Escape", "Backspace", "Delete", "Left", "Right", "Up", "Down", "Home", "End", "F1",
};
// clang-format on
static_assert(kNames.back() == "F1", "one name for each key");

// tolower is defined for the values of unsigned char and EOF; the lambda's parameter types keep
// bytes above 127 from arriving as negative numbers.
bool EqualIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b,
                              [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

}  // namespace

std::string_view KeyName(Key key) { return kNames[static_cast<size_t>(key)]; }

std::optional<Key> KeyFromName(std::string_view name) {
    if (EqualIgnoringCase(name, "Return")) return Key::Enter;
    const auto found = std::ranges::find_if(kNames, [name](auto known) { return EqualIgnoringCase(known, name); });
    if (found == kNames.end()) return std::nullopt;
    // The place in the table is the key: "tab" is found at 27, after 26 letters and Space.
    return static_cast<Key>(found - kNames.begin());
}

}  // namespace engine
