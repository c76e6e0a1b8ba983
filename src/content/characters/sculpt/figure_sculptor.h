#pragma once

#include <string>

#include "content/characters/sculpt/sweep.h"
#include "engine/core/data_node.h"

struct NamedBone {
    std::string name;
    // At rest, in model space.
    Vec3 position;
};

// Turns lists of shapes (docs/content.md describes them) into a skinned mesh that fits one person.
class FigureSculptor {
public:
    // `parts` are the shapes that others can be "like"; `person` gives the build and the colours.
    FigureSculptor(DataNode parts, DataNode person, std::vector<NamedBone> bones);

    void Add(const DataNode& shapes);
    int BoneIndex(std::string_view name) const;
    MeshData Take() { return std::move(mesh_); }

private:
    class Shape;

    void AddShape(const Shape& shape, bool mirrored);
    Surface ReadSurface(const Shape& shape, bool mirrored) const;
    Sweep::Section ReadSection(const DataNode& row, const Shape& shape, bool mirrored) const;
    BoneMix ReadBones(const DataNode& names, bool mirrored) const;
    Finish ReadFinish(const Shape& shape) const;

    DataNode parts_;
    DataNode person_;
    std::vector<NamedBone> bones_;
    MeshData mesh_;
};
