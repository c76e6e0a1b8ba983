#pragma once

#include "kit/enums/side.h"
#include "kit/singleton.h"

namespace engine {
class Collider;
}

namespace Volley {

// The playing field: centred on the origin, x across it, z along it, the net in the plane z = 0.
class Court : public VARNOKGameKit::Singleton<Court> {
public:
    Vec2 _size;  // width along x, length along z
    float _netHeight = 2.0f;
    float _outMargin = 0.15f;  // how far beyond the lines a flying ball is still in
    Handle<Collider> _netCollider;

    Vec2 Size() const { return _size; }
    Vec2 HalfSize() const { return 0.5f * _size; }
    float NetHeight() const { return _netHeight; }

    // A point in the net's plane is on neither half.
    bool IsInOppositeCourtSide(Side side, Vec3 position) const;

    // Height is ignored, and the limit itself is outside.
    bool IsInCourtBounds(Vec3 position, float margin) const;
    bool IsInCourtBounds(Vec3 position) const { return IsInCourtBounds(position, _outMargin); }

    void EnableNet(bool enable);

private:
    // Outlines the field and the top of the net in debug lines.
    void OnFrame() override;
};

}  // namespace Volley
