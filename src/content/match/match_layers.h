#pragma once

// The layers of what collides in a match.
namespace MatchLayer {

inline constexpr int kBall = 8;
inline constexpr int kPlayer = 9;
inline constexpr int kNet = 10;
inline constexpr int kFence = 11;  // keeps a jumping player on its own half

}  // namespace MatchLayer
