/*
 * Checks that preferences and saves survive reopening, damaged files, a full disk and an
 * unwritable directory. Each test works in a temporary folder, and Reopen ends the run and starts
 * another on the same folder, so what is read afterwards comes from disk. Captured log errors are
 * counted to show that each failure is reported once.
 */
#include "engine/storage/storage.h"

#include <csignal>
#include <fstream>

#include <sys/resource.h>

#include "engine/core/assets.h"
#include "engine/core/log.h"
#include "engine/render/bitmap.h"
#include "engine/storage/preferences.h"
#include "engine/storage/save_store.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

// While it lives, no file can grow beyond a few bytes.
class FullDisk {
public:
    // The signal is ignored before the limit is set, because by default exceeding it would kill
    // the process. Ignored, it makes the write fail with an error instead.
    FullDisk() : handler_(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &limit_);
        // The hard limit stays as it was, so the destructor may raise the soft limit again without
        // privileges.
        const rlimit full{16, limit_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &full);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &limit_);
        std::signal(SIGXFSZ, handler_);
    }

private:
    void (*handler_)(int);
    rlimit limit_{};
};

class StorageTest : public EngineTest {
public:
    // Ends the run while the folder and the log still exist. Members of this class are destroyed
    // before those of the base, which holds the run.
    ~StorageTest() override { run.reset(); }

protected:
    StorageTest() { Reopen(); }

    void Reopen() { Restart({.dataDirectory = folder.Path()}); }
    std::filesystem::path File() const { return folder.Path() / Storage::kFileName; }
    void ReopenWithFile(const std::string& bytes) {
        // The run must end first, so that it no longer has the file open or in use when the bytes
        // are replaced.
        run.reset();
        std::ofstream(File(), std::ios::binary) << bytes;
        Reopen();
    }

    TemporaryFolder folder;
    Log::Capture log;
};

TEST_F(StorageTest, PreferencesReachTheDiskOnlyWithARecordOrAFlush) {
    Preferences::SetInt("cards", 3);
    Preferences::SetFloat("volume", 2.0f);
    Preferences::SetString("digits", "007");
    Preferences::SetInt("gone", 1);
    ASSERT_TRUE(SaveStore::Write("profile", "gold"));
    Preferences::Delete("gone");
    ASSERT_TRUE(Preferences::Flush());
    // Set after the flush and never written, so the reopened run reads 3 again.
    Preferences::SetInt("cards", 4);
    EXPECT_EQ(Preferences::GetInt("cards"), 4);

    Reopen();
    EXPECT_EQ(SaveStore::Read("profile"), "gold");
    EXPECT_EQ(Preferences::All(), (PreferenceTable{{"cards", 3}, {"volume", 2.0f}, {"digits", "007"}}));
    EXPECT_EQ(Preferences::GetInt("digits", -1), -1) << "another type reads as absent";
    EXPECT_THAT(log.errors, IsEmpty());
}

TEST_F(StorageTest, EachDamagedFileIsKeptUnderANameOfItsOwn) {
    SaveStore::Write("profile", std::string(20000, 'x'));
    const std::string good = ReadFile(File());
    std::string scrambled = good;
    // Overwrites 64 bytes in place, so the file keeps its length and its beginning.
    std::fill_n(scrambled.begin() + 4096, 64, '\xff');

    int number = 0;
    for (const std::string& damaged : {std::string(500, '?'), good.substr(0, good.size() / 2), scrambled}) {
        ReopenWithFile(damaged);
        EXPECT_FALSE(SaveStore::Read("profile"));
        EXPECT_TRUE(SaveStore::Write("profile", "fresh"));
        // The damaged bytes are kept unchanged under the next number, from 1 to 3, while a new
        // file takes the "fresh" record.
        EXPECT_EQ(ReadFile(File().string() + ".damaged-" + std::to_string(++number)), damaged);
        EXPECT_THAT(log.errors, SizeIs(number));
    }
}

TEST_F(StorageTest, AFullDiskKeepsTheLastGoodSaveAndTheChangesWaitForTheNextOne) {
    const Bitmap picture(8, 8, {200, 10, 10, 255});
    SaveStore::Write("profile", "old");
    SaveStore::WriteImage("face.png", picture);
    const std::string good = ReadFile(File());
    Preferences::SetInt("cards", 5);
    bool anyWritten = false;
    {
        const FullDisk full;
        // The single | evaluates both sides, so the image is tried even though the record has
        // failed. That makes the two errors below.
        anyWritten = SaveStore::Write("profile", "new") | SaveStore::WriteImage("face.png", Bitmap(64, 64));
    }
    EXPECT_FALSE(anyWritten);
    EXPECT_THAT(log.errors, SizeIs(2));
    EXPECT_EQ(ReadFile(File()), good);
    EXPECT_EQ(SaveStore::ReadImage("face.png"), picture);
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "face.png.tmp"));

    // The failed record was still held in memory, so this flush writes "new" together with the
    // preference.
    EXPECT_TRUE(Preferences::Flush());
    Reopen();
    EXPECT_EQ(SaveStore::Read("profile"), "new");
    EXPECT_EQ(Preferences::GetInt("cards"), 5);
}

TEST_F(StorageTest, ADirectoryThatCannotBeWrittenLeavesTheRunInMemory) {
    // No directory can be created under /proc, so opening the storage there fails.
    Restart({.dataDirectory = "/proc/sandspike"});
    // Drops what opening reported, leaving the count below to the write alone.
    log.errors.clear();
    EXPECT_FALSE(SaveStore::Write("profile", "gold"));
    EXPECT_THAT(log.errors, SizeIs(1));
    EXPECT_EQ(SaveStore::Read("profile"), "gold");
}

TEST_F(StorageTest, ASecondCopyIsRefusedUntilTheFirstHasGone) {
    // The current run holds the folder, so a second claim throws until that run is reset.
    EXPECT_THAT([&] { DataDirectory second(folder.Path()); },
                testing::ThrowsMessage<DirectoryInUse>(testing::HasSubstr(folder.Path())));
    run.reset();
    EXPECT_NO_THROW(DataDirectory second(folder.Path()));
}

}  // namespace
}  // namespace engine
