#pragma once

namespace services::Orientation {

// Allows the upright portrait orientation only. It has no effect on a host whose screen does not turn.
void LockPortrait();

}  // namespace services::Orientation
