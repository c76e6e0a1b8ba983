/*
 * Names only Portrait to SDL, which lists upside-down portrait separately.
 */
#include "services/device/orientation.h"

#include <SDL_hints.h>

namespace services::Orientation {

void LockPortrait() { SDL_SetHint(SDL_HINT_ORIENTATIONS, "Portrait"); }

}  // namespace services::Orientation
