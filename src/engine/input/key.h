#pragma once

#include <optional>
#include <string_view>

namespace engine {

// clang-format off
enum class Key {
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Space, Tab, Enter, Escape, Backspace, Delete, Left, Right, Up, Down, Home, End, F1,
};
// clang-format on

inline constexpr int kKeyCount = static_cast<int>(Key::F1) + 1;

// The enumerator's own spelling: "E", "Tab".
std::string_view KeyName(Key key);

// Ignores case; "Return" is another name for Enter.
std::optional<Key> KeyFromName(std::string_view name);

}  // namespace engine
