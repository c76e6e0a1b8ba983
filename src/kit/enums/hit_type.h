#pragma once

namespace Volley {

enum class HitType { Normal, Strong, Smash };

}  // namespace Volley
