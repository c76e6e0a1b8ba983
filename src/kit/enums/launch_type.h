/*
 * Lists the kinds of launch, numbered from Receive at 0 to Block at 5.
 */
#pragma once

namespace Volley {

enum class LaunchType { Receive, Pass, Service, Attack, Smash, Block };

}  // namespace Volley
