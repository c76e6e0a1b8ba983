/*
 * Colours fixed at compile time, so other constants can be built from them, as the spectators'
 * table of looks is. Being inline, they can be included in many places without clashing.
 */
#pragma once

#include <array>

#include "kit/prelude.h"

// The paints that props share.
namespace Paints {

inline constexpr Color kInk = Color::Hex(0x14284B);
inline constexpr Color kCream = Color::Hex(0xFFF8E8);
inline constexpr Color kRed = Color::Hex(0xF2503F);
inline constexpr Color kOrange = Color::Hex(0xFF9A2E);
inline constexpr Color kYellow = Color::Hex(0xFFC426);
inline constexpr Color kGreen = Color::Hex(0x4CCB4A);
inline constexpr Color kTeal = Color::Hex(0x21C7B8);
inline constexpr Color kBlue = Color::Hex(0x1F6FD0);
inline constexpr Color kSky = Color::Hex(0x2AA9E0);
inline constexpr Color kViolet = Color::Hex(0xB45CF0);
inline constexpr Color kPink = Color::Hex(0xFF6F91);
inline constexpr Color kWood = Color::Hex(0xC98B4F);
inline constexpr Color kDarkWood = Color::Hex(0x8A5634);
inline constexpr Color kThatch = Color::Hex(0xE9BE62);
inline constexpr Color kSteel = Color::Hex(0xC9D6E4);
inline constexpr Color kLamplight = Color::Hex(0xFFE9A8);

// The array's length, six here, is deduced from the list, so a colour can be added without
// changing a count.
inline constexpr std::array kFestive{kRed, kYellow, kTeal, kCream, kBlue, kPink};

}  // namespace Paints
