#pragma once

#include <vector>

#include "engine/core/handle.h"
#include "engine/core/math.h"

namespace engine {

class Collider;
class Object;

// Two colliders found in contact, or overlapping, in one step.
struct Touch {
    struct End {
        Handle<Collider> collider;
        Handle<Object> carrier;  // the object of the collider's body, or its own
    };

    End a;
    End b;
    bool trigger = false;
    Vec3 point;
    Vec3 normal;  // from b towards a
};

// Turns each step's touches into the begin, stay and end calls of the listeners.
class TouchReporter {
public:
    void Add(const Touch& touch);  // once for each pair; repeats are dropped
    void Report();

private:
    std::vector<Touch> previous_;
    std::vector<Touch> current_;
};

}  // namespace engine
