/*
 * Turns options into run settings, then starts the game from them in the constructor. The seed is
 * logged and debug mode, screen and language are set before the first scene is built, so scene
 * code can rely on them.
 */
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

// Chinese is told apart by its script, and every other language is one for all its countries.
std::string CodeFor(const std::string& locale) {
    // Without a hyphen, find gives npos and substr keeps the whole text: "fr-CA" and "fr" both
    // give "fr".
    const std::string language = locale.substr(0, locale.find('-'));
    if (language != "zh") return language;
    return locale == "zh-TW" || locale == "zh-HK" || locale == "zh-MO" ? "zh-Hant" : "zh-Hans";
}

// Stops at the first locale that SetLanguage accepts; an empty list changes nothing.
void ChooseLanguage(const std::vector<std::string>& locales) {
    for (const std::string& locale : locales) {
        if (Localization::SetLanguage(CodeFor(locale))) return;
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
    // Must come before the load below, which looks up the boot scene by name.
    DefineScenes();
    Scenes::LoadNow(kBootScene);
}
