#include "content/game_run.h"

#include "content/scenes.h"
#include "engine/core/debug_mode.h"
#include "engine/core/log.h"
#include "engine/host/display.h"
#include "engine/host/options.h"
#include "engine/scene/scenes.h"
#include "engine/text/localization.h"
#include "services/publisher/publisher.h"
#include "services/publisher/remote_config.h"

using namespace engine;

namespace {

void ChooseLanguage(const std::vector<std::string>& wanted) {
    for (const std::string& code : wanted) {
        for (const Language& language : Localization::Languages()) {
            // "zh" finds "zh-Hans".
            if (language.code.substr(0, language.code.find('-')) != code) continue;
            Localization::SetLanguage(language.code);
            return;
        }
    }
}

}  // namespace

RunSettings RunSettings::From(const Options& options) {
    RunSettings settings{
        .engine = {.dataDirectory = options.dataDir, .seed = options.seed.value_or(0)},
        .windowSize = options.size.value_or(kDefaultWindowSize),
        .debug = options.debug,
    };
    if (!options.configFile.empty()) settings.remoteConfig = services::RemoteConfig::ReadFile(options.configFile);
    return settings;
}

GameRun::GameRun(const RunSettings& settings) : Engine(settings.engine) {
    Log::Info("Seed {}", settings.engine.seed);
    DebugMode::Set(settings.debug);
    FitScreenTo(settings.windowSize);
    ChooseLanguage(settings.languages);
    services::Publisher::Initialize({settings.engine.dataDirectory, settings.remoteConfig});
    DefineScenes();
    Scenes::LoadNow(kBootScene);
}
