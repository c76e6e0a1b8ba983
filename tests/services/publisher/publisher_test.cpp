/*
 * Checks that the publisher services start up in order, read their remote configuration strictly
 * and write analytics to disk. Publisher::Initialize puts the configuration in place and then
 * calls those who were waiting, while later subscribers are called straight away. Analytics go to
 * a file in the given folder, which outlasts a Restart.
 */
#include "services/publisher/publisher.h"

#include <fstream>

#include "engine/core/assets.h"
#include "engine/core/data_error.h"
#include "engine/core/log.h"
#include "engine/core/temporary_folder.h"
#include "services/publisher/analytics.h"
#include "services/publisher/remote_config.h"
#include "support/engine_test.h"

namespace services {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class PublisherTest : public EngineTest {
protected:
    engine::TemporaryFolder folder;
};

TEST_F(PublisherTest, EarlyAndLateSubscribersAreEachCalledOnceWithTheConfigurationInPlace) {
    engine::Tracked owner;
    std::vector<int> scores;
    // Dereferences the record unchecked, so it relies on being called only once the configuration
    // is there.
    const auto read = [&] { scores.push_back(RemoteConfig::Record("Game")->Get("score", 0)); };

    Publisher::WhenInitialized(&owner, read);
    EXPECT_FALSE(RemoteConfig::Record("Game"));
    Publisher::Initialize({.remoteConfig = engine::DataNode::Parse(R"({"Game": {"score": 2}})", "test")});
    Publisher::WhenInitialized(&owner, read);

    EXPECT_EQ(scores, (std::vector{2, 2}));
    EXPECT_FALSE(RemoteConfig::Record("Shop"));
}

TEST_F(PublisherTest, ABadConfigurationFileIsNamed) {
    const auto file = folder.Path() / "remote.json";
    const auto read = [&] { RemoteConfig::ReadFile(file); };
    // The file does not exist yet, and that failure must name it as well.
    EXPECT_THAT(read, ThrowsMessage<engine::DataError>(HasSubstr("remote.json")));
    for (const char* text : {"", "{\"Game\": {", "[1]", "{\"Game\": 3}"}) {
        // The temporary stream truncates the file and closes it at the end of this statement, so
        // the text is on disk before it is read.
        std::ofstream(file) << text;
        EXPECT_THAT(read, ThrowsMessage<engine::DataError>(HasSubstr("remote.json"))) << text;
    }
}

TEST_F(PublisherTest, AnalyticsAreAppendedAsLinesOfJsonAcrossRuns) {
    Publisher::Initialize({folder.Path()});
    Analytics::GameStarted("3", {{"league_number", 2}});
    Restart();
    Publisher::Initialize({folder.Path()});
    // These values have no direct form in JSON: the invalid UTF-8 byte is written as the
    // replacement character and the NaN as null.
    Analytics::CustomEvent("odd", {{"z", "a\n\xff"}, {"a", 0.5f}, {"none", std::nanf("")}});

    // Both times are equal because no frames run and the fixture keeps its wall clock across a
    // Restart.
    EXPECT_EQ(
        engine::ReadFile(folder.Path() / "analytics.jsonl"),
        R"({"time":1893499200000,"event":"game_started","level":"3","properties":{"league_number":2}})"
        "\n"
        R"({"time":1893499200000,"event":"odd","category":"custom","properties":{"z":"a\n�","a":0.5,"none":null}})"
        "\n");
}

TEST_F(PublisherTest, AFullDiskCostsOneErrorAndNothingMore) {
    const engine::Log::Capture log;
    // On Linux this device fails each write as if the disk were full, yet two events may log just
    // one error.
    Analytics::WriteTo("/dev/full");
    Analytics::CustomEvent("first", {});
    Analytics::CustomEvent("second", {});
    EXPECT_EQ(log.errors.size(), 1u);
}

}  // namespace
}  // namespace services
