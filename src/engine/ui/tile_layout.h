#pragma once

#include "engine/ui/layout.h"

namespace engine {

// Gives its children one size and lays them in rows from the top, each row left to right.
class TileLayout final : public Layout, public Measurable {
public:
    Vec2 tileSize{100.0f};
    Insets padding;
    // With 0, as many as the width has room for.
    int columns = 0;
    // Where the block of tiles sits when there is room to spare.
    Vec2 alignment = Anchor::kTop;
    // A last row that is not full follows the alignment; otherwise it keeps to the columns.
    bool alignLastRow = false;

    Vec2 Spacing() const { return spacing_; }
    void SetSpacing(Vec2 spacing);

    float PreferredWidth() const override;
    float PreferredHeight(float width) const override;

private:
    void Arrange() override;
    int ColumnsIn(float width) const;
    Vec2 BlockSize(int tileCount, int columnCount) const;

    Vec2 spacing_{0.0f};
};

}  // namespace engine
