// An input is a --config file.
#include <fstream>

#include "engine/core/data_error.h"
#include "engine/core/temporary_folder.h"
#include "kit/prelude.h"
#include "playtest/driver.h"
#include "playtest/league_start.h"
#include "services/publisher/remote_config.h"
#include "tour.h"

// Plays a tour of the game under the given configuration. A file refused with DataError is an
// accepted outcome, while any other exception escapes.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    constexpr size_t kLeagues = 9;
    const Log::Capture quiet;
    const TemporaryFolder folder;
    std::ofstream(folder.Path() / "config.json") << std::string(data, data + size);
    RunSettings settings;
    try {
        settings.remoteConfig = services::RemoteConfig::ReadFile(folder.Path() / "config.json");
    } catch (const DataError&) {
        return 0;
    }
    playtest::Driver game(settings);
    // The input's length also picks the league, from 0 to 8: 20 bytes give 2.
    playtest::StartAtLeague(game, static_cast<int>(size % kLeagues));
    Tour(game);
    return 0;
}
