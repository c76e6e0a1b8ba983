/*
 * Checks when sprites are painted and at what size, that the game's drawings rasterise without
 * errors, and how an atlas shares out its pages. The painter in the first test records the widths
 * asked of it, which makes repainting visible.
 */
#include "engine/render/sprite.h"

#include <set>

#include "engine/core/log.h"
#include "engine/render/atlas.h"
#include "engine/render/svg_library.h"
#include "engine/render/texture.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using SpriteTest = EngineTest;

TEST_F(SpriteTest, ItIsPaintedOnlyWhenShownAndAgainOnlyForAVeryDifferentSize) {
    std::vector<int> widths;
    const Sprite sprite = Sprite::Painted("test", {100, 50}, [&](int width, int height) {
        widths.push_back(width);
        return Bitmap(width, height);
    });
    sprite.Preload(0.5f);
    EXPECT_TRUE(widths.empty());

    EXPECT_THAT(Sprite::TakePreloads(), testing::ElementsAre(Sprite::White().Image(1).texture));
    for (const float density : {0.5f, 0.55f, 0.3f, 1.0f, 0.8f, 0.1f, 1e9f}) sprite.Image(density);
    // The sprite is 100 wide. The 50 picture serves 55 and 30 as well, 100 is painted anew and
    // serves 80, 10 is too far from both, and the huge density stops at 2048.
    EXPECT_THAT(widths, testing::ElementsAre(50, 100, 10, 2048));
}

TEST_F(SpriteTest, EveryDrawingOfTheGameRasterisesAndAMissingOneIsAnError) {
    const Log::Capture log;
    for (const std::string& name : SvgLibrary::List("")) Sprite::Named(name).Image(0.05f);
    EXPECT_THAT(log.errors, testing::IsEmpty());

    EXPECT_FALSE(Sprite::Exists("no/such"));
    // A missing drawing still yields a texture, so callers can draw it; the error goes to the log.
    EXPECT_TRUE(Sprite::Named("no/such").Image(1).texture);
    EXPECT_FALSE(log.errors.empty());
}

TEST(AtlasTest, PicturesNeverOverlap) {
    Atlas atlas;
    std::vector<TextureRegion> regions;
    for (int i = 0; i < 200; ++i) regions.push_back(atlas.Add(Bitmap(1 + i * 37 % 300, 1 + i * 53 % 200)));
    for (size_t i = 0; i < regions.size(); ++i) {
        for (size_t j = 0; j < i; ++j) {
            const TextureRegion &a = regions[i], &b = regions[j];
            // Pictures are apart if they lie on different pages or one ends strictly before the
            // other along u or v. Here v grows downward, so a picture's bottom has the larger y.
            EXPECT_TRUE(a.texture != b.texture || a.uvTopRight.x < b.uvBottomLeft.x ||
                        b.uvTopRight.x < a.uvBottomLeft.x || a.uvBottomLeft.y < b.uvTopRight.y ||
                        b.uvBottomLeft.y < a.uvTopRight.y);
        }
    }
}

// Two tall pictures fill the first page and start a second; what comes after goes where there is room.
TEST(AtlasTest, APageIsOpenedOnlyWhenNoneHasRoom) {
    Atlas atlas;
    std::set<const Texture*> pages;
    for (const int height : {512, 512, 300, 300}) pages.insert(atlas.Add(Bitmap(512, height)).texture.get());
    EXPECT_EQ(pages.size(), 2u);
}

}  // namespace
}  // namespace engine
