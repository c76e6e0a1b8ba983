#pragma once

#include "content/catalogue/progression_managers.h"
#include "engine/core/temporary_folder.h"
#include "engine/scene/template.h"
#include "kit/save/save_manager.h"
#include "services/publisher/publisher.h"
#include "support/engine_test.h"

// The profile, the wallet and the progression managers with the real catalogue, and no scenes or screens.
class ProgressionTest : public EngineTest {
public:
    // The run ends, and saves, while its folder is still there.
    ~ProgressionTest() override { run.reset(); }

protected:
    ProgressionTest() { Boot(); }

    // Quits, and starts again on the same save, with this remote configuration.
    void Boot(std::string_view remoteConfig = "{}") {
        Restart({.dataDirectory = folder.Path()});
        services::Publisher::Initialize({.dataDirectory = {}, .remoteConfig = DataNode::Parse(remoteConfig, "remote")});
        {
            const BuildScope scope;
            AddRemoteConfigLoader(Object::Create("RemoteConfig"));
            AddProgressionManagers(Object::Create("App").Add<App>());
        }
        RunFrames();
    }

    static GameSaveData& Profile() { return *SaveManager::currentSave; }

    TemporaryFolder folder;
    // Subscribes on a test's behalf.
    Tracked listener;
};
