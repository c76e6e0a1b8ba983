#pragma once

#include <optional>
#include <vector>

#include "engine/render/bitmap.h"
#include "engine/render/texture_region.h"

namespace engine {

// Packs small pictures into shared pages, so that drawing one after another needs no change of texture.
class Atlas {
public:
    static constexpr int kPageSide = 1024;

    // A picture too large to share a page gets a texture of its own.
    TextureRegion Add(const Bitmap& picture);

private:
    struct Shelf {
        TexturePtr page;
        int top = 0;
        int height = 0;
        int filledWidth = 0;
    };
    struct Page {
        TexturePtr texture;
        int filledHeight = 0;
    };

    Shelf& ShelfFor(int width, int height);
    // On the first page with room below its shelves, and only then on a new one.
    Shelf& OpenShelf(int height);

    std::vector<Shelf> shelves_;
    std::vector<Page> pages_;
};

}  // namespace engine
