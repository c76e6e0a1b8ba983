#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/animation/skeleton.h"

namespace engine {

// The named values that an animator's keys are written in, three numbers each:
//   "Chest"      a bone's rotation in Euler degrees      "Hips.at"    its shift from rest
//   "armR"       a limb's target                         "armR.bend"  where its joint points
//   "armR.end"   where a palm faces, or a foot's Euler degrees
// Names that end in L and R are a pair; "arm*" sets the right one and, mirrored, the left.
class PoseControls {
public:
    // By control index; a control that is absent stays at rest.
    using Values = std::map<int, Vec3>;

    explicit PoseControls(const Skeleton& skeleton);

    // Adds the control or pair that a member is named after to `values`.
    void Read(const DataNode& member, Values& values) const;
    Values Mirrored(const Values& values) const;
    Pose Solve(const Values& values) const;

    int TargetOf(size_t limb) const;
    int EndOf(size_t limb) const { return TargetOf(limb) + 2; }

private:
    struct Control {
        std::string name;
        bool isRotation = false;
        int twin = 0;
    };

    int Find(const std::string& name) const;
    void AddMirrored(int control, Vec3 value, Values& values) const;

    const Skeleton& skeleton_;
    std::vector<Control> controls_;
};

}  // namespace engine
