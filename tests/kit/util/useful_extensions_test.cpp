/*
 * Checks general helpers, namely time texts, rounding, delayed switching and random picks, and
 * then two dictionary types. The cases lean towards borders: exact units, one-element lists, keys
 * that are gone and lists of unequal length.
 */
#include "kit/util/useful_extensions.h"

#include "kit/util/dictionary_list.h"
#include "kit/util/list_backed_dictionary.h"
#include "support/engine_test.h"

namespace {

using namespace std::chrono_literals;
using namespace UsefulExtensions;
using testing::ElementsAre;
using testing::Pair;
using testing::UnorderedElementsAre;

using UsefulExtensionsTest = EngineTest;

TEST_F(UsefulExtensionsTest, ATimerShowsItsTwoLargestUnits) {
    // Fractions are cut off, so 59,999 ms is 59s. The second unit is padded to two digits. A whole
    // day is still shown as 24 hours, while 26 hours are split into a day and two hours.
    const std::pair<std::chrono::milliseconds, const char*> cases[]{
        {0s, "0s"},     {59999ms, "59s"},      {60s, "1m 00s"},  {90s, "1m 30s"}, {1h - 1s, "59m 59s"},
        {1h, "1h 00m"}, {3h + 7min, "3h 07m"}, {24h, "24h 00m"}, {26h, "1d 02h"}};
    for (const auto& [span, text] : cases) EXPECT_EQ(ToTimerString(span), text);
    // The first flag starts the text at hours even if there are none; the second, below, keeps
    // just the largest unit.
    EXPECT_EQ(ToTimerString(20min, true), "0h 20m");
    EXPECT_EQ(ToTimerString(3h + 7min, false, true), "3h");
}

TEST_F(UsefulExtensionsTest, RoundingKeepsTheLeadingDigit) {
    // Values are cut down to a multiple of their own power of ten, which stops growing at 10,000:
    // 9999 gives 9000, but 987654 gives 980000. Negative values and single digits come back
    // unchanged.
    for (const auto& [value, rounded] :
         {std::pair{-57, -57}, {7, 7}, {10, 10}, {987, 900}, {9999, 9000}, {12345, 10000}, {987654, 980000}}) {
        EXPECT_EQ(Round(value), rounded);
    }
    EXPECT_EQ(Round(57, 10), 50);
    // Cutting down to tens would give 0, so a value below the step is kept.
    EXPECT_EQ(Round(5, 10), 5);
}

TEST_F(UsefulExtensionsTest, ADelayedSwitchIgnoresTheTimeScaleAndADestroyedObject) {
    Time::SetScale(0.0f);
    // The delayed switch has to skip both the null handle and the object destroyed while it waits.
    const std::vector<Handle<Object>> objects{Object::Create("Stays"), Object::Create("Goes"), nullptr};
    SetActive(objects, false, 0.5f);
    objects[1]->Destroy();
    RunSeconds(0.45f);
    EXPECT_TRUE(objects[0]->IsActive());
    RunSeconds(0.1f);
    EXPECT_FALSE(objects[0]->IsActive());
}

TEST_F(UsefulExtensionsTest, PicksAndShufflesNeitherLoseNorRepeat) {
    std::vector list{1, 2, 3, 4};
    // Asking for more than there is gives the whole list, without repeats.
    EXPECT_THAT(GetRandomRange(list, 9), UnorderedElementsAre(1, 2, 3, 4));
    EXPECT_THAT(GetRandomRange(list, 2), testing::SizeIs(2));
    EXPECT_THAT(Shuffle(list), testing::AllOf(UnorderedElementsAre(1, 2, 3, 4), testing::Not(ElementsAre(1, 2, 3, 4))));
    list = {7};
    // One element has no other order, so Shuffle must accept the order it was given.
    EXPECT_THAT(Shuffle(list), ElementsAre(7));
}

TEST(DictionaryListTest, IndicesWrapAndAKeyGoesWithItsLastElement) {
    DictionaryList<int> lists;
    lists.AddToList(5, 0);
    lists.AddToList(5, 0);
    // The two entries have indices 0 and 1, so the one after 1 is 0 and the one before 0 is 1.
    EXPECT_EQ(lists.GetNextListIndex(5, 1), 0);
    EXPECT_EQ(lists.GetPreviousListIndex(5, 0), 1);
    lists.RemoveFromList(5, 0);
    EXPECT_THAT(lists, ElementsAre(Pair(5, ElementsAre(0))));
    lists.RemoveFromList(5, 0);
    // The key went with its last element, so this call finds nothing and must do nothing.
    lists.RemoveFromList(5, 0);
    EXPECT_TRUE(lists.empty());
}

TEST(ListBackedDictionaryTest, UnevenListsAndRepeatedKeysLoad) {
    ListBackedDictionary<std::string, int> dictionary;
    // The fourth key has no value and is dropped. The second "a" replaces the first, so its value
    // is 3.
    dictionary.keyData = {"a", "b", "a", "surplus"};
    dictionary.valueData = {1, 2, 3};
    dictionary.OnAfterDeserialize();
    EXPECT_THAT(dictionary, ElementsAre(Pair("a", 3), Pair("b", 2)));
    dictionary.OnBeforeSerialize();
    // Saving rebuilds the lists from the dictionary, so the replaced 1 is gone.
    EXPECT_THAT(dictionary.valueData, ElementsAre(3, 2));
}

}  // namespace
