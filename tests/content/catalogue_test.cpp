/*
 * Checks that a mistake in the content data is reported by file and field, and that the real data
 * has its names and rising stats. ReadWith loads the catalogue from the real files with one of
 * them altered in memory, so each fault is tried against data that is otherwise unchanged.
 */
#include "content/catalogue/catalogue.h"

#include "engine/core/assets.h"
#include "engine/core/data_node.h"
#include "support/engine_test.h"

namespace {

using CatalogueTest = EngineTest;

struct Typo {
    std::string file;
    std::string text;
    std::string replacement;
    std::string field;
};

Catalogue ReadWith(const Typo& typo) {
    return Catalogue::Read([&](std::string_view name) {
        std::string text = Assets::Read(name);
        // Replaces the first match only. If the text is not found, replace throws
        // std::out_of_range and not a DataError, so an entry that no longer fits its file fails
        // the test.
        if (name == "catalogue/" + typo.file) text.replace(text.find(typo.text), typo.text.size(), typo.replacement);
        return text;
    });
}

TEST_F(CatalogueTest, AFaultNamesItsFileAndField) {
    // The field is where the fault is noticed, not always where the edit was: a maxLevel of 16 is
    // reported at levelsValues, and a renamed chest at the _configs of a set. Added keys such as
    // "rest" and "x" take over the old value, so that the file stays valid JSON.
    const Typo typos[]{
        {"hats.json", R"("maxLevel")", R"("maxLvl")", R"(cards[0]: lacks the field "maxLevel")"},
        {"hats.json", R"("ID": "cap")", R"("ID": "kai")", "cards[2].ID"},
        {"hats.json", R"("maxLevel": 15)", R"("maxLevel": 16)", "cards[0]._statsInfos[0].levelsValues"},
        {"outfits.json", R"("IsDefault": true)", R"("IsDefault": false)", "cards: needs"},
        {"workouts.json", "cards/jog", "cards/nap", "cards[1].Icon"},
        {"characters.json", R"(Golds": "character")", R"(Golds": "x")", "cards[0].cardUpgradePriceInGolds"},
        {"deck.json", R"("gear": [)", R"("gear": [1], "rest": [)", "pricesInGolds.gear"},
        {"chests.json", R"("item": "visor")", R"("item": "vizor")", "ForcedLoot[2].item"},
        {"chests.json", R"("_freeChest": "freebag")", R"("_freeChest": "x")", "sets[0]._freeChest"},
        {"chests.json", R"("ID": "mediumbag")", R"("ID": "midbag")", "sets[0]._configs"},
        {"difficulties.json", R"("oobChance": )", R"("oobChance": 5, "x": )", "difficulties[0].oobChance"},
        {"leagues.json", R"("palm")", R"("plam")", "configs[0].difficulties[1]"},
        {"offers.json", R"("ID": "gems_2")", R"("ID": "gems_1")", "gems[1].ID"},
        {"offers.json", R"("Chest": "bigbag")", R"("Chest": "sack")", "chests[1].Chest"},
    };
    for (const Typo& typo : typos) {
        EXPECT_THAT([&] { ReadWith(typo); },
                    testing::ThrowsMessage<DataError>(
                        testing::AllOf(testing::HasSubstr("catalogue/" + typo.file), testing::HasSubstr(typo.field))));
    }
}

TEST_F(CatalogueTest, EverythingShownHasItsEnglishName) {
    const Catalogue& catalogue = Catalogue::Get();
    std::vector<std::string> terms = catalogue.deck->CharacterNames;
    for (const CardClass cardClass : kCardClasses) terms.push_back(NamesOf(cardClass).pluralTerm);
    for (const auto& card : catalogue.deck->_configs) terms.push_back(card->NameTerm());
    // Only the first chest set is looked at, and a chest's ID serves as its term.
    for (const auto& chest : catalogue.chestSets.front()._configs) terms.push_back(chest->ID);
    for (const LeagueInfo& league : catalogue.leagues) terms.push_back(league.Name());
    const DataNode english = DataNode::LoadAsset("translations/en/catalogue.json");
    for (const std::string& term : terms) EXPECT_TRUE(english.Has(term)) << term;
}

TEST_F(CatalogueTest, EveryUpgradeThatCanBeBoughtRaisesEachStatOfItsCard) {
    for (const auto& card : Catalogue::Get().deck->_configs) {
        for (const auto& stat : card->StatsInfos()) {
            // Finds the first two neighbours that do not rise: 3, 5, 5 stops at the fives, so a
            // level that adds nothing fails. Cards that several characters can use are exempt.
            const bool rises =
                std::ranges::adjacent_find(stat.levelsValues, std::greater_equal()) == stat.levelsValues.end();
            EXPECT_TRUE(rises || card->CanBeUsedByMultipleCharacters) << card->ID;
        }
    }
}

}  // namespace
