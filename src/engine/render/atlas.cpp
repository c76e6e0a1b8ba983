/*
 * Packs small pictures into shared pages. Pages are cut into horizontal shelves that fill from
 * left to right; Add looks for a shelf that suits the padded picture, opens one if none does, and
 * returns the picture's place without its padding. A picture wider or taller than half a page gets
 * its own texture.
 */
#include "engine/render/atlas.h"

#include <algorithm>
#include <utility>

#include "engine/render/texture.h"

namespace engine {
namespace {

// Each picture's edge is repeated once around it, so that filtering never reaches a neighbour.
constexpr int kPadding = 1;
constexpr int kLargestSharedSide = Atlas::kPageSide / 2;
constexpr int kShelfHeightStep = 8;

bool SuitsShelf(int height, int shelfHeight) {
    // A shelf 24 high takes heights from 11 to 24, padding included; lower pictures would waste
    // too much of it.
    return height <= shelfHeight && shelfHeight <= height * 3 / 2 + kShelfHeightStep;
}

}  // namespace

TextureRegion Atlas::Add(const Bitmap& picture) {
    if (std::max(picture.Width(), picture.Height()) > kLargestSharedSide) {
        TexturePtr own = Texture::Blank(picture.Width(), picture.Height());
        own->Update(0, 0, picture);
        return {own};
    }
    const Bitmap padded =
        picture.Cropped(-kPadding, -kPadding, picture.Width() + 2 * kPadding, picture.Height() + 2 * kPadding);
    Shelf& shelf = ShelfFor(padded.Width(), padded.Height());
    shelf.page->Update(shelf.filledWidth, shelf.top, padded);
    const Vec2 topLeft(shelf.filledWidth + kPadding, shelf.top + kPadding);
    shelf.filledWidth += padded.Width();
    // The corners are bottom left and then top right, as shares of the page side; the padding lies
    // outside them.
    return {shelf.page, (topLeft + Vec2(0, picture.Height())) / float{kPageSide},
            (topLeft + Vec2(picture.Width(), 0)) / float{kPageSide}};
}

Atlas::Shelf& Atlas::ShelfFor(int width, int height) {
    for (Shelf& shelf : shelves_) {
        if (SuitsShelf(height, shelf.height) && shelf.filledWidth + width <= kPageSide) return shelf;
    }
    // Rounds up to a multiple of the step: 22 becomes 24.
    return OpenShelf((height + kShelfHeightStep - 1) / kShelfHeightStep * kShelfHeightStep);
}

Atlas::Shelf& Atlas::OpenShelf(int height) {
    auto page = std::ranges::find_if(pages_, [&](const Page& each) { return each.filledHeight + height <= kPageSide; });
    if (page == pages_.end()) page = pages_.insert(page, Page{Texture::Blank(kPageSide, kPageSide)});
    // The new shelf starts where the page was filled so far; the exchange returns that old height
    // while raising it.
    const int top = std::exchange(page->filledHeight, page->filledHeight + height);
    return shelves_.emplace_back(Shelf{page->texture, top, height});
}

}  // namespace engine
