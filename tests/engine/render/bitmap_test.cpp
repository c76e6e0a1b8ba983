/*
 * Checks that pictures survive saving, that bad input gives an empty result, and that drawings and
 * shrunk pictures have the right pixels. Bitmaps are built in memory and single pixels are
 * compared, chosen beside an edge where an error of one would show.
 */
#include "engine/render/bitmap.h"

#include "engine/render/svg_header.h"
#include "support/drawing_test.h"

namespace engine {
namespace {

constexpr Rgba8 kRed{255, 0, 0};

TEST(BitmapTest, APngComesBackAsItWasSaved) {
    Bitmap picture(3, 2, Rgba8{10, 20, 30, 40});
    // The last pixel of the first row differs, so a mix-up of rows and columns would show.
    picture.At(2, 0) = kRed;
    EXPECT_EQ(Bitmap::Decode(picture.EncodePng()), picture);
    EXPECT_FALSE(picture.SavePng("/no/such/folder/picture.png"));
}

TEST(BitmapTest, DamagedAndAbsurdPicturesAreRefused) {
    const std::vector<uint8_t> png = Bitmap(64, 64, kRed).EncodePng();
    std::vector<uint8_t> vastPng = png;
    // In a PNG the width starts at byte 16, highest byte first, so this claims 0x7F0040, more than
    // eight million pixels. It must be refused, not allocated.
    vastPng[17] = 0x7F;
    const std::vector<uint8_t> refused[] = {
        {},
        {'t', 'e', 'x', 't'},
        {png.begin(), png.begin() + 50},
        vastPng,
        {0xFF, 0xD8, 0xFF, 0xE0, 0, 2, 0xFF, 0xC0, 0, 17, 8, 0xF0, 0, 0xF0, 0},
        {0xFF, 0xD8, 0xFF, 0xE0, 0xFF},
    };
    for (const auto& bytes : refused) EXPECT_FALSE(Bitmap::Decode(bytes));
    EXPECT_FALSE(Bitmap::Load("/no/such/file.png"));
    EXPECT_FALSE(Bitmap::FromSvg("<html>", 8, 8));
    EXPECT_FALSE(Bitmap::FromSvg(R"(<svg width="1" height="1"></svg>)", 100000, 8));
}

TEST(BitmapTest, ADrawingFillsExactlyTheSizeAskedFor) {
    // The view box starts at x = 10 and is 40 by 20, so this rectangle covers its left half and
    // top half.
    const std::string topLeftQuarter = R"(<rect x="10" width="20" height="10" fill="#f00"/></svg>)";
    for (const std::string root :
         {R"(<svg viewBox="10 0 40 20">)", R"(<svg width='4' height='2' viewBox='10,0,40,20'>)"}) {
        const Bitmap picture = Bitmap::FromSvg(root + topLeftQuarter, 14, 50).value();
        ASSERT_EQ(picture.Width(), 14);
        ASSERT_EQ(picture.Height(), 50);
        // The drawing is stretched to 14 by 50 without keeping its shape, so red ends after column
        // 6 and row 24, and the neighbours beyond are clear.
        EXPECT_EQ(picture.At(6, 24), kRed);
        EXPECT_EQ(picture.At(7, 24).a + picture.At(6, 25).a, 0);
    }
    // The stroke-width comes first and also ends in "width", but it must not be taken for the
    // width.
    const SvgHeader header =
        ReadSvgHeader(R"(<svg stroke-width="9" width="40" height="20" data-border="1 2 3 4">)").value();
    EXPECT_EQ(header.size, Vec2(40, 20));
    EXPECT_EQ(header.border, Vec4(1, 2, 3, 4));
}

TEST(BitmapTest, ShrinkingKeepsTheShapeAndClearPixelsDoNotDarkenIt) {
    Bitmap stripes(40, 20);
    // The width is even, so every second index gives upright red stripes with clear ones between.
    for (int i = 0; i < 40 * 20; i += 2) stripes.Pixels()[i] = kRed;
    const Bitmap small = stripes.FittedWithin(10);
    EXPECT_EQ(small.Width(), 10);
    EXPECT_EQ(small.Height(), 5);
    EXPECT_THAT(small.At(5, 2), LooksLike(kRed, 0));
    // Half of the pixels averaged are clear, which halves the alpha to about 128. The colour stays
    // full red, because clear pixels carry no weight in it.
    EXPECT_NEAR(small.At(5, 2).a, 128, 8);
}

}  // namespace
}  // namespace engine
