/*
 * Reads the command line into Options and finds the usual directory for a program's data. Each
 * option is bound to a callback or a variable that CLI11 fills in while it parses, so the targets
 * of the extra options must stay alive throughout ParseOptions. Input that cannot be accepted ends
 * in a StartupError, whether the library or one of the parsers here turns it down.
 */
#include "engine/host/options.h"

#include <cstdlib>

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>
#include <fmt/core.h>

#include "engine/core/parse_number.h"

namespace engine {
namespace {

constexpr int kShortestSide = 64;
constexpr int kLongestSide = 8192;

// Both limits are allowed; an empty side, from text that is not a number, is not.
bool IsUsableSide(std::optional<int> side) { return side && *side >= kShortestSide && *side <= kLongestSide; }

PixelSize ParseSize(std::string_view text) {
    // "540x960" splits into 540 and 960. "540", which has no x, and "540x32", whose second side is
    // too short, both fall through to the error.
    if (const size_t cross = text.find('x'); cross != std::string_view::npos) {
        const auto width = ParseNumber<int>(text.substr(0, cross));
        const auto height = ParseNumber<int>(text.substr(cross + 1));
        if (IsUsableSide(width) && IsUsableSide(height)) return {*width, *height};
    }
    throw StartupError(
        fmt::format("--size: \"{}\" is not WxH with sides from {} to {}", text, kShortestSide, kLongestSide));
}

uint64_t ParseSeed(std::string_view text) {
    if (const auto seed = ParseNumber<uint64_t>(text)) return *seed;
    throw StartupError(fmt::format("--seed: \"{}\" is not a whole number of 0 or more", text));
}

void DeclareOptions(CLI::App& app, Options& options) {
    const auto add = [&app](const char* name, const char* valueName, const char* help, auto&& store) {
        // The value is taken as plain text, so that ParseSize and ParseSeed do the checking and
        // word their own errors.
        app.add_option_function<std::string>(name, store, help)->type_name(valueName);
    };
    add("--data-dir", "DIR", "Where the save, the profile picture, the analytics and the log go",
        [&options](const std::string& text) { options.dataDir = text; });
    add("--config", "FILE", R"(Remote configuration, such as {"GameConfiguration": {"scoreToWin": 2}})",
        [&options](const std::string& text) { options.configFile = text; });
    add("--size", "WxH", "Window size; 540x960 by default, less on a smaller screen",
        [&options](const std::string& text) { options.size = ParseSize(text); });
    add("--seed", "N", "Random seed", [&options](const std::string& text) { options.seed = ParseSeed(text); });
    app.add_flag("--debug", options.debug, "The makers' build: debug menu, cheat keys, frame-rate text");
    app.add_flag("--verbose", options.verbose, "The whole log on the terminal, not only errors");
}

std::filesystem::path EnvironmentPath(const char* variable) {
    const char* value = std::getenv(variable);
    // An unset variable gives an empty path, the same as one that is set to nothing.
    return value ? value : "";
}

}  // namespace

std::optional<Options> ParseOptions(std::span<const char* const> arguments, const std::string& description,
                                    const std::vector<ExtraOption>& extras) {
    // The app's callbacks keep references to this, so it is declared first and outlives the app.
    Options options;
    CLI::App app(description);
    DeclareOptions(app, options);
    for (const ExtraOption& extra : extras) {
        app.add_option(extra.name, *extra.value, extra.help)->type_name(extra.valueName);
    }
    // CLI11's CallForHelp is itself a ParseError and has to be caught first. A StartupError thrown
    // by a callback is neither, so it passes through with its message unchanged.
    try {
        // CLI11 takes the first argument for the program's name, as in main, and does not parse it
        // as an option.
        app.parse(static_cast<int>(arguments.size()), arguments.data());
    } catch (const CLI::CallForHelp&) {
        fmt::print("{}", app.help());
        return std::nullopt;
    } catch (const CLI::ParseError& error) {
        throw StartupError(fmt::format("{} (--help lists the options)", error.what()));
    }
    return options;
}

std::filesystem::path UserDataDirectory(const std::string& name) {
    // A relative XDG_DATA_HOME is passed over, as its standard asks. An empty path is not absolute
    // either, so an unset variable also leads on to HOME.
    if (const auto dataHome = EnvironmentPath("XDG_DATA_HOME"); dataHome.is_absolute()) return dataHome / name;
    if (const auto home = EnvironmentPath("HOME"); !home.empty()) return home / ".local" / "share" / name;
    throw StartupError("neither XDG_DATA_HOME nor HOME is set; name a place for the save with --data-dir");
}

}  // namespace engine
