/*
 * Keeps one on/off flag in a RunStatic, behind a getter and a setter.
 */
#include "engine/core/debug_mode.h"

#include "engine/core/run_static.h"

namespace engine::DebugMode {
namespace {

RunStatic<bool> isOn;

}  // namespace

bool IsOn() { return *isOn; }

void Set(bool on) { *isOn = on; }

}  // namespace engine::DebugMode
