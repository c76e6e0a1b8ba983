#pragma once

namespace engine {
class DataNode;
}

namespace Volley {

struct JumpSettings {
    float minJumpHeight = 1.0f;           // a lower ball is played standing
    float maxJumpDistance = 3.0f;         // covered on the way up
    float maxJumpAttemptDistance = 3.0f;  // a farther ball is played standing
    float minTimeMarginToJump = 0.7f;     // seconds of the ball's flight that must be left

    static JumpSettings Read(const engine::DataNode& node);
};

}  // namespace Volley
