/*
 * Checks which model, hat and outfit a character wears, what is written back to the profile, and
 * how team colours are put on. Save fills the profile's second slot, Add creates a character, and
 * Shown reads the result from the renderers that are live under its model. The looks are therefore
 * compared by what is displayed and not by what was requested.
 */
#include "content/characters/athlete.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "support/progression_test.h"

namespace {

using Names = std::vector<std::string>;

class CharacterSkinTest : public ProgressionTest {
protected:
    static CharacterSkin& Add(const AthleteSetup& setup) { return AddAthlete(Object::Create("Player"), setup); }

    // The model's name, then its hat's and its outfit's.
    static Names Shown(const CharacterSkin& skin) {
        // Body and Hair belong to the model itself and are left out, as are renderers that are not
        // live. A character without a hat therefore gives two names and not three.
        const CharacterModel& model = *skin.CurrentCharacterModel();
        Names names{model.Self().name};
        for (const auto& renderer : model.Self().GetAllInChildren<MeshRenderer>()) {
            const std::string& name = renderer->Self().name;
            if (renderer->IsLive() && name != "Body" && name != "Hair") names.push_back(name);
        }
        return names;
    }

    static void Save(const Names& look) {
        Profile().currentSkinModelNames[1] = look[0];
        Profile().currentSkinHatNames[1] = look[1];
        Profile().currentSkinOutfitNames[1] = look[2];
    }
};

TEST_F(CharacterSkinTest, WearsWhatTheProfileSaysAndTheDefaultsForTheRest) {
    // An empty name falls back alone. The unknown model Player02 costs just the model, while the
    // unknown outfit armour throws out the whole look, so sol and the crown go too.
    const std::pair<Names, Names> cases[] = {
        {{"", "", ""}, {"mira", "sweatband", "tank"}},
        {{"sol", "crown", "flame"}, {"sol", "crown", "flame"}},
        {{"sol", "", "flame"}, {"sol", "sweatband", "flame"}},
        {{"Player02", "straw", "tee"}, {"mira", "straw", "tee"}},
        {{"sol", "crown", "armour"}, {"mira", "sweatband", "tank"}},
    };
    for (const auto& [saved, worn] : cases) {
        Save(saved);
        const CharacterSkin& skin = Add({.slot = 1});
        RunFrames();
        EXPECT_EQ(Shown(skin), worn);
        // The fallback is also written to the profile, so an unknown name does not stay saved.
        EXPECT_EQ(Profile().currentSkinModelNames[1], worn[0]);
        EXPECT_EQ(Profile().currentSkinOutfitNames[1], worn[2]);
        EXPECT_EQ(skin.Self().GetAllInChildren<CharacterModel>().size(), 1u);
    }
}

TEST_F(CharacterSkinTest, ANewModelKeepsTheHatAndPressesItsHairForIt) {
    CharacterSkin& skin = Add({.role = AthleteRole::OnShow});
    skin.SetHat("bucket");
    skin.SetModel("zuri");
    EXPECT_EQ(Shown(skin), (Names{"zuri", "bucket", "tank"}));
    // The new model has hair of its own, so the shape for the bucket has to be set again on it:
    // the second blend shape at full weight, the first at none.
    EXPECT_EQ(skin.CurrentCharacterModel()->Hair_SMR()->BlendShapeWeight(0), 0.0f);
    EXPECT_EQ(skin.CurrentCharacterModel()->Hair_SMR()->BlendShapeWeight(1), 100.0f);
}

TEST_F(CharacterSkinTest, AnOpponentSavesNothingAndAMissingDefaultIsAnError) {
    CharacterSkin& skin = Add({.isEnemy = true});
    // Puts the default out of range, so the unknown helmet first gives a warning and then, with
    // nothing to fall back on, an error.
    skin.defaultHatIndex = 99;
    const Log::Capture log;
    skin.Init("tavo", "helmet", "tee");
    EXPECT_THAT(log.warnings, testing::ElementsAre("Hat: helmet not found!"));
    EXPECT_EQ(log.errors.size(), 1u);
    EXPECT_EQ(Profile().currentSkinModelNames[0], "");
}

TEST_F(CharacterSkinTest, WithoutTheCardGameBothSlotsArePlain) {
    Boot(R"({"GameConfiguration": {"metaEnabled": false}})");
    EXPECT_EQ(Shown(Add({.slot = 0})), (Names{"Player01", "tank"}));
    EXPECT_EQ(Shown(Add({.slot = 1, .isEnemy = true})), (Names{"Player02", "tank"}));
}

TEST_F(CharacterSkinTest, TeamColoursComeAtLevelThreeAndKeepTheirHueWhenThePatternChanges) {
    const auto& colors = TeamColors().list;
    Profile().currentPlayerColor = ColorType::Pink;
    auto& switcher = AddTeamColors(Object::Create("Colors"), {Add({}), Add({})}, {Add({}), Add({})});
    // Set after the switcher is added but before a frame runs, so the switcher has to read the
    // level later than its creation.
    Profile().currentLevel = 3;
    RunFrames();
    EXPECT_EQ(switcher.allyMr2->material, colors.at(ColorType::Pink).material);
    EXPECT_EQ(switcher.enemyMr1->material, switcher.enemyMr2->material);

    *InGameCharacterColorsSwitcher::Player1_Pant = true;
    // The flag concerns the first ally alone, which moves to the pant material of the same Pink
    // while the second keeps its material.
    switcher.UpdateMaterial();
    EXPECT_EQ(switcher.allyMr1->material, colors.at(ColorType::Pink).pantMaterial);
    EXPECT_EQ(switcher.allyMr2->material, colors.at(ColorType::Pink).material);
}

}  // namespace
