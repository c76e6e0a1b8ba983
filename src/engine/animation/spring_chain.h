#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

// Swings a string of bones (a ponytail, a ribbon) behind the motion of what it hangs on. It only turns
// them, and puts them back as they were built when it is disabled.
class SpringChain : public Component {
public:
    // Each is the parent of the next.
    std::vector<Handle<Object>> bones;
    // Where the last bone ends, in its own space.
    Vec3 tip{0.0f, -0.1f, 0.0f};
    // 0 leaves the bones as built, 1 is the full swing.
    float blendWeight = 1.0f;
    float stiffness = 130.0f;   // pull towards the built shape, per second squared
    float drag = 6.0f;          // per second
    float gravity = 5.0f;       // m/s²
    float largestTurn = 70.0f;  // degrees, of each bone

    // A ball that the chain stays out of, such as the head.
    Handle<Object> obstacle;
    Vec3 obstacleCenter{0.0f};  // in the obstacle's space
    float obstacleRadius = 0.0f;

    // Forgets the swing so far, as after a change of the fields above.
    void Settle();

protected:
    void OnLateFrame() override;
    void OnDisable() override { Settle(); }

private:
    struct Link {
        Quat restRotation;
        Vec3 offset;  // to the bone's end, in its own space
        Vec3 end;     // in the world
        Vec3 velocity;
    };

    void Begin();
    void Swing(Object& bone, Link& link, float seconds) const;
    Vec3 OutsideObstacle(Vec3 point) const;

    std::vector<Link> links_;
};

}  // namespace engine
