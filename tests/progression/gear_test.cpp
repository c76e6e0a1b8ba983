/*
 * Checks that another Boot keeps the gear already in the profile, shown by a renamed headgear that
 * must survive it.
 */
#include "progression/gear/items_manager.h"
#include "support/progression_test.h"

namespace {

using GearTest = ProgressionTest;

TEST_F(GearTest, TheStartingGearIsGivenOnlyOnce) {
    // A copy and not a reference, so it still holds the first start's gear after Boot.
    const CharacterGear starting = ItemsManager::Instance()->CharacterGear1();
    ASSERT_TRUE(starting.character && starting.headgear && starting.bodygear);
    Profile().equipedItems[1][0]->itemName = "heirloom";
    Boot();
    const CharacterGear& second = ItemsManager::Instance()->CharacterGear2();
    EXPECT_EQ(second.headgear->itemName, "heirloom");
    EXPECT_EQ(second.bodygear, starting.bodygear);
    EXPECT_NE(second.character, starting.character);
}

}  // namespace
