#pragma once

#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/data_node.h"
#include "engine/core/temporary_folder.h"
#include "kit/save/game_save_data.h"
#include "playtest/driver.h"
#include "playtest/interpreter.h"
#include "playtest/profile_access.h"

// The whole game, played through playtest's commands, on a data directory that lasts for the test.
// It boots at the first command, so change `settings` before that.
class PlayTest : public testing::Test {
protected:
    using Names = std::vector<std::string>;

    // Runs commands, one a line, and returns the last answer. A command that fails ends the test.
    engine::DataNode Play(const std::string& script) {
        std::istringstream lines(script);
        std::string answer = "{}";
        for (std::string line; std::getline(lines, line);) {
            if (line.find_first_not_of(' ') == std::string::npos) continue;
            const playtest::Reply reply = Run(line);
            if (!reply.ok) throw playtest::Failure(line + " -> " + reply.json);
            answer = reply.json;
        }
        return engine::DataNode::Parse(answer, "answer");
    }

    // Why the command fails; empty when it does not.
    std::string ErrorOf(const std::string& command) {
        return engine::DataNode::Parse(Run(command).json, "answer").Get<std::string>("error", "");
    }

    engine::DataNode State() { return Play("state"); }
    // One of the lists of `state`: "popups", "buttons", "texts" or "text_faults".
    Names Listed(std::string_view list) { return State()[list].As<Names>(); }

    // In leagues 2 to 5 the starter pack greets the player there.
    void ReachStartScreen() {
        Play("until Screen_Start");
        if (Listed("popups") == Names{"PopupShop"}) Play("wait 0.5\ntap PopupShop/closeButton\nwait 0.5");
    }

    void Configure(const std::string& remoteConfig) {
        settings.remoteConfig = engine::DataNode::Parse(remoteConfig, "config");
    }

    playtest::Driver& Game() {
        if (driver_) return *driver_;
        interpreter_.emplace(driver_.emplace(settings));
        if (skipsGuidedMatch) playtest::EditProfile([](auto& profile) { profile.doneTutorial = true; });
        return *driver_;
    }

    // As closing the window does. The next command boots again, with the clock back at its start.
    void Quit() {
        interpreter_.reset();
        driver_.reset();
    }

    // Otherwise a new profile starts as it does for a player, in the guided match.
    bool skipsGuidedMatch = true;
    engine::TemporaryFolder dataDirectory;
    RunSettings settings{.engine = {.dataDirectory = dataDirectory.Path()}};

private:
    playtest::Reply Run(const std::string& line) {
        Game();
        return interpreter_->Run(line);
    }

    std::optional<playtest::Driver> driver_;
    std::optional<playtest::Interpreter> interpreter_;
};
