#pragma once

#include <vector>

#include "engine/core/handle.h"
#include "engine/core/math.h"

namespace engine {

class Object;

struct Pose {
    Vec3 position;
    Quat rotation;

    bool operator==(const Pose&) const = default;
};

// Lends objects a pose for drawing and takes it back bit for bit.
class PoseInterpolation {
public:
    void Add(Object& object, const Pose& worldPose);  // parents before their children
    void Show();

    // An object that was moved or turned while it was shown keeps that.
    void Undo();

private:
    struct Loan {
        Handle<Object> object;
        Pose world;
        Pose ownLocal;
        Pose shownLocal;
    };

    std::vector<Loan> loans_;
};

}  // namespace engine
