#pragma once

namespace Volley {

// A team colour. The values are stored in the profile.
enum class ColorType { White, Red, Blue, Black, Pink, Green };

inline constexpr int kColorTypeCount = 6;

}  // namespace Volley
