#pragma once

#include <functional>
#include <optional>

#include "engine/render/bitmap.h"

namespace services {

// Lets the player slide and zoom a picture behind a round window. Answers once: with the square around that window,
// or with nothing when the player cancels.
void CropToCircle(engine::Bitmap picture, std::function<void(std::optional<engine::Bitmap>)> onDone);

}  // namespace services
