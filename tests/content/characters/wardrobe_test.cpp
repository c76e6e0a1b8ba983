/*
 * Dresses one athlete in every character and hat, with an outfit for each hat, and checks the
 * meshes, the triangle count and the log while building a contact sheet. A second test draws the
 * icons of all these cards through Gallery and compares each cell with a blank screen. Both take
 * their cards from the deck manager, so new cards are picked up without a change here, though the
 * layout of the second has a fixed size.
 */
#include "content/characters/wardrobe.h"

#include "content/characters/athlete.h"
#include "content/characters/portraits.h"
#include "engine/render/draw_list.h"
#include "engine/render/overlay_renderer.h"
#include "engine/render/rendering.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/render/sprite.h"
#include "progression/deck/deck_manager.h"
#include "support/drawing_test.h"
#include "support/progression_test.h"

namespace {

constexpr int kCell = 240;

// Shows sprites in rows of eight.
class Gallery : public OverlayRenderer {
public:
    std::vector<Sprite> sprites;

private:
    void BuildOverlay(DrawList& list) override {
        for (size_t i = 0; i < sprites.size(); ++i) {
            const TextureRegion& picture = sprites[i].Image(1.0f);
            list.SetStyle({.texture = picture.texture});
            // Whole-number division picks the row: sprite 10 goes to column 2, row 1, with its
            // centre at (600, 360).
            const Vec3 centre = (Vec3(i % 8, i / 8, 0) + Vec3(0.5f, 0.5f, 0)) * float{kCell};
            list.AddPicture(centre, kRight * (kCell / 2.0f), kUp * (kCell / 2.0f), picture, kWhite);
        }
    }
};

class WardrobeTest : public ProgressionTest {
protected:
    // Counts the triangles of the live renderers and checks their meshes on the way: one bone per
    // inverse bind matrix, no vertex 2.2 or more from the mesh's origin, and no normal that has
    // shrunk to almost nothing.
    static size_t TrianglesShown(const Object& athlete) {
        size_t triangles = 0;
        for (const auto& renderer : athlete.GetAllInChildren<SkinnedMeshRenderer>()) {
            if (!renderer->IsLive()) continue;
            triangles += renderer->mesh->Data().TriangleCount();
            EXPECT_EQ(renderer->bones.size(), renderer->mesh->Data().inverseBinds.size());
            EXPECT_TRUE(std::ranges::all_of(renderer->mesh->Data().vertices, [](const Vertex& vertex) {
                return glm::length(vertex.position) < 2.2f && glm::length(vertex.normal) > 0.5f;
            })) << renderer->Self().Path();
        }
        return triangles;
    }

    static std::vector<DeckCardInstance> Cards(CardClass cardClass) {
        return DeckManager::Instance()->GetAllInstancesOfType(cardClass);
    }

    Screenshots shots;
};

// Also makes the contact sheet: each character from the front and the back, in each hat and outfit.
TEST_F(WardrobeTest, EveryCardFitsEveryCharacterWithinTheTriangleBudget) {
    shots.Take();
    const auto people = Cards(CardClass::Character);
    const auto hats = Cards(CardClass::Hat);
    const auto outfits = Cards(CardClass::Outfit);
    CharacterSkin& skin = AddAthlete(Object::Create("Athlete"), {.role = AthleteRole::OnShow});
    // Capturing starts once the athlete exists, so only warnings from dressing and drawing count.
    const Log::Capture log;
    Bitmap sheet(kCell * std::ssize(hats), 2 * kCell * std::ssize(people));
    for (int row = 0; row < std::ssize(people); ++row) {
        for (int column = 0; column < std::ssize(hats); ++column) {
            // Hat and outfit share the column's index, so there must be at least as many outfits
            // as hats; at() throws if there are fewer.
            skin.Init(people[row].Config->ID, hats[column].Config->Name, outfits.at(column).Config->Name);
            RunFrames(5);
            EXPECT_LT(TrianglesShown(skin.Self()), 7500u);
            // Every fourth column is seen from the opposite side to the others.
            const Quat turn = Euler({6.0f, column % 4 == 3 ? 25.0f : 165.0f, 0.0f});
            // The lens covers 1.06 by 2.12, the same one to two shape as the picture, so nothing
            // is stretched.
            const View view{kUp * 0.95f - turn * kForward * 4.0f, turn,
                            glm::ortho(-0.53f, 0.53f, -1.06f, 1.06f, 0.0f, 8.0f)};
            const auto picture =
                Rendering::Photograph(skin.Self(), view, {.toSun = turn * Vec3(-0.4f, 0.7f, -0.6f)}, kCell, 2 * kCell);
            sheet.Paste(*picture, column * kCell, row * 2 * kCell);
        }
    }
    EXPECT_THAT(log.warnings, testing::IsEmpty());
    Screenshots::Keep(sheet, "wardrobe");
}

TEST_F(WardrobeTest, CardsShowAPhotographOfTheirModel) {
    Screen::Set(8 * kCell, 3 * kCell);
    // Taken after the screen is resized and before the gallery exists, so that both shots have the
    // same size and differ only by the icons.
    const Bitmap blank = shots.Take();
    Gallery& gallery = Spawn<Gallery>();
    for (const CardClass cardClass : {CardClass::Outfit, CardClass::Hat, CardClass::Character}) {
        for (const DeckCardInstance& card : Cards(cardClass)) gallery.sprites.push_back(card.Config->Icon);
    }
    const Bitmap shown = shots.Take("portraits");
    // Every one of the 24 cells must differ from the blank, so fewer than 24 cards would fail
    // here. The number printed on failure counts through outfits, then hats, then characters.
    for (int cell = 0; cell < 24; ++cell) {
        const int left = cell % 8 * kCell;
        const int top = cell / 8 * kCell;
        EXPECT_FALSE(shown.Cropped(left, top, kCell, kCell) == blank.Cropped(left, top, kCell, kCell)) << cell;
    }
}

}  // namespace
