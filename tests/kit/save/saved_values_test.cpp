/*
 * Exercises typed wrappers over Preferences: single values, a record stored as text, and a timer
 * stored as a file time. The tests also read or write the underlying keys directly, so they pin
 * the stored form as well as the value handed back.
 */
#include "kit/save/json_preferences.h"
#include "kit/save/saved_value.h"
#include "kit/save/serializable_vector3.h"
#include "kit/save/timer_class.h"
#include "support/engine_test.h"

// The JSON functions this defines are found by argument-dependent lookup, so it stands outside the
// unnamed namespace below.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(SerializableVector3, X, Y, Z)

namespace {

using SavedValuesTest = EngineTest;

TEST_F(SavedValuesTest, TheFirstReadStoresTheDefaultAndCallsBackOnce) {
    int changes = 0;
    SavedInt lives("lives", 3, true, [&] { ++changes; });
    EXPECT_EQ(lives.Value(), 3);
    EXPECT_EQ(Preferences::GetInt("lives"), 3);
    // Changed behind the wrapper's back: lives still gives 3, so it answers from the value it read
    // first.
    Preferences::SetInt("lives", 9);
    EXPECT_EQ(static_cast<int>(lives), 3);
    EXPECT_EQ(changes, 1);
}

TEST_F(SavedValuesTest, WithoutSaveOnChangeOnlySaveWrites) {
    Preferences::SetInt("seen", 2);
    SavedBool seen("seen", true, false);
    // Nothing has been read or set yet, so this must not write the default true over the stored 2.
    seen.Save();
    EXPECT_FALSE(seen.Value()) << "only a stored 1 is true";
    seen.SetValue(true);
    EXPECT_EQ(Preferences::GetInt("seen"), 2);
    seen.Save();
    EXPECT_EQ(Preferences::GetInt("seen"), 1);
    EXPECT_EQ(SavedString("name", "Kai").ToString(), "Kai");
    EXPECT_EQ(SavedFloat("volume", 0.5f).ToString(), "0.5");
}

TEST_F(SavedValuesTest, ARecordComesBackAndBadTextGivesTheDefault) {
    const Log::Capture log;
    UsefulExtensions::SaveClass("spot", SerializableVector3({1, 2, 3}));
    EXPECT_EQ(UsefulExtensions::GetClass("spot", SerializableVector3()).Get(), Vec3(1, 2, 3));
    Preferences::SetString("spot", "{");
    EXPECT_EQ(UsefulExtensions::GetClass("spot", SerializableVector3(kUp)).Get(), kUp);
}

TEST_F(SavedValuesTest, ATimerIsStoredAsAFileTime) {
    const TimerClass written("t", WallClock::Now());
    // An exact text can be expected because the wall clock stands still during the test.
    EXPECT_EQ(Preferences::GetString("TIMER_SAVE_t"), "135379728000000000");
    EXPECT_EQ(TimerClass("t").Timer(), WallClock::Now());
}

TEST_F(SavedValuesTest, ATimerReportsWhatIsWrong) {
    const Log::Capture log;
    Preferences::SetString("TIMER_SAVE_bad", "12x");
    EXPECT_EQ(TimerClass("bad").TimerSave, 0);
    const TimerClass absent("absent");
    TimerClass unnamed;
    unnamed.Save();
    // Logs the last two errors, a failed load and then the uninitialised timer.
    EXPECT_LT(unnamed.Timer(), Moment());
    EXPECT_THAT(log.errors, testing::ElementsAre("Save data not in correct format", "Save data not found, load failed",
                                                 "ID not set correctly, save failed",
                                                 "ID not set correctly, load failed", "Timer class not Initialised"));
}

}  // namespace
