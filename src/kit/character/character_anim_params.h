#pragma once

#include <string_view>

// The animator parameters of the kit's generic character.
namespace VARNOKGameKit::CharacterAnimParams {

namespace FloatParams {
inline constexpr std::string_view NormalizedSpeed = "NormalizedSpeed";
inline constexpr std::string_view DanceType = "DanceType";
}  // namespace FloatParams

namespace TriggerParams {
inline constexpr std::string_view Jump = "Jump";
inline constexpr std::string_view Dance = "Dance";
}  // namespace TriggerParams

namespace BoolParams {
inline constexpr std::string_view IsGrounded = "IsGrounded";
inline constexpr std::string_view IdleStart = "IdleStart";
}  // namespace BoolParams

}  // namespace VARNOKGameKit::CharacterAnimParams
