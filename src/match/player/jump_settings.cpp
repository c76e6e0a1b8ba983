/*
 * Starts from the struct's defaults and hands each jump limit to the node's reader under the key
 * of its own name.
 */
#include "match/player/jump_settings.h"

#include "engine/core/data_node.h"

namespace Volley {

JumpSettings JumpSettings::Read(const engine::DataNode& node) {
    JumpSettings settings;
    node.Read("minJumpHeight", settings.minJumpHeight);
    node.Read("maxJumpDistance", settings.maxJumpDistance);
    node.Read("maxJumpAttemptDistance", settings.maxJumpAttemptDistance);
    node.Read("minTimeMarginToJump", settings.minTimeMarginToJump);
    return settings;
}

}  // namespace Volley
