/*
 * Describes how the application object is built: the progression managers and the scene loader on
 * or under one root, then resolution control, haptics, tutorial and sound. The recipe runs when
 * the template is used, not when AppTemplate returns it. Debug tools are added only in debug mode.
 */
#include "content/boot/app_template.h"

#include "app/app.h"
#include "app/dynamic_resolution.h"
#include "app/loading/loader.h"
#include "app/loading/multi_scene_loader_with_progress.h"
#include "content/catalogue/progression_managers.h"
#include "content/debug/debug_tools.h"
#include "content/sound/sound_content.h"
#include "content/tutorial/tutorial_content.h"
#include "engine/core/data_node.h"
#include "engine/core/debug_mode.h"
#include "kit/feedback/haptic_manager.h"
#include "progression/leagues/leagues_manager.h"

namespace {

RenderPipeline ReadPipeline(const DataNode& node) {
    return {.samples = node["samples"].As<int>(),
            .smoothEdges = node["smoothEdges"].As<bool>(),
            .shadows = node["shadows"].As<bool>(),
            .stillShadowPixels = node["stillShadowPixels"].As<int>()};
}

// The leagues manager must already be set and hold at least the training league, because
// subspan(1) skips one entry. Season 1 therefore lands at index 0, as Loader expects. The scene
// loader goes on the same object because Loader looks for it there.
Loader& AddLoader(App& app) {
    const DataNode pipelines = DataNode::LoadAsset("render_pipelines.json");
    app.Self().Add<MultiSceneLoaderWithProgress>();
    Loader& loader = app.Self().Add<Loader>();
    loader.gameInfos = app.GameInfo();
    loader.defaultRenderPipelineAsset = ReadPipeline(pipelines["match"]);
    loader.mainMenuRenderPipelineAsset = ReadPipeline(pipelines["mainMenu"]);
    // The training league, season 0, is played on the first league's court.
    for (LeagueInfo& league : app.leaguesManager->AllLeagues().subspan(1)) loader.leagueInfoOrder.push_back(league);
    return loader;
}

Object& BuildApp(Object& root) {
    root.KeepAcrossLoads();
    App& app = root.Add<App>();
    // Has to come before AddLoader, which reads the leagues manager that this call sets.
    AddProgressionManagers(app);
    app.loader = AddLoader(app);
    root.Add<DynamicResolution>();
    root.AddChild("HapticManager").Add<HapticManager>();
    AddTutorialManager(root.AddChild("TutorialManager"));
    content::AddSoundManager(root.AddChild("SoundManager"));
    if (DebugMode::IsOn()) AddDebugTools(root.AddChild("DebugTools"));
    return root;
}

}  // namespace

Template<> AppTemplate() { return {"App", BuildApp}; }
