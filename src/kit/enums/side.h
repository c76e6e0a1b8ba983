#pragma once

namespace Volley {

// A half of the court. Bottom (z < 0) is the player's.
enum class Side { None, Top, Bottom };

}  // namespace Volley
