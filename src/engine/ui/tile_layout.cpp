/*
 * Places equal tiles in rows within the padded rectangle. ColumnsIn settles how many go in a row
 * and BlockSize how much room they take; measuring and Arrange share both, so the preferred height
 * agrees with the rows that are laid.
 */
#include "engine/ui/tile_layout.h"

namespace engine {

void TileLayout::SetSpacing(Vec2 spacing) {
    spacing_ = spacing;
    Invalidate(Self());
}

float TileLayout::PreferredWidth() const {
    const int count = static_cast<int>(Members().size());
    return BlockSize(count, std::max(columns > 0 ? columns : count, 1)).x + padding.Total().x;
}

float TileLayout::PreferredHeight(float width) const {
    return BlockSize(static_cast<int>(Members().size()), ColumnsIn(width)).y + padding.Total().y;
}

void TileLayout::Arrange() {
    const std::vector<UiRect*> tiles = Members();
    const int count = static_cast<int>(tiles.size());
    const int perRow = ColumnsIn(Area().Size().x);
    const Rect room = padding.Within(Area().LocalRect());
    const float top = room.max.y - (room.Height() - BlockSize(count, perRow).y) * (1.0f - alignment.y);
    const Vec2 stride = tileSize + spacing_;

    for (int i = 0; i < count; ++i) {
        const int row = i / perRow;
        const float rowWidth = BlockSize(alignLastRow ? count - row * perRow : perRow, perRow).x;
        // The first tile's lower corner; y points up, so later rows subtract from it.
        const Vec2 origin(room.min.x + (room.Width() - rowWidth) * alignment.x, top - tileSize.y);
        tiles[i]->SetSize(tileSize);
        tiles[i]->SetCorner(origin + stride * Vec2(i % perRow, -row));
    }
}

int TileLayout::ColumnsIn(float width) const {
    if (columns > 0) return columns;
    const float stride = std::max(tileSize.x + spacing_.x, 1.0f);
    // A row has one gap fewer than tiles, so one spacing is added before dividing: tiles of 100
    // with gaps of 10 in a width of 320 give 330 / 110 = 3.
    return std::max(static_cast<int>((width - padding.Total().x + spacing_.x) / stride), 1);
}

Vec2 TileLayout::BlockSize(int tileCount, int columnCount) const {
    if (tileCount == 0) return Vec2(0.0f);
    // Rows round up: 7 tiles in 3 columns make 9 / 3 = 3.
    const Vec2 counts(std::min(tileCount, columnCount), (tileCount + columnCount - 1) / columnCount);
    return counts * (tileSize + spacing_) - spacing_;
}

}  // namespace engine
