/*
 * Keeps named recipes and the scenes built from them. Load only queues a job, which AdvanceJobs
 * builds on its second call after the request; LoadNow builds at once. Unload moves a scene aside,
 * and FinishFrame destroys its objects and finishes the job. While a recipe runs, beingBuilt makes
 * its scene the one that ReceivingNewObjects returns.
 */
#include "engine/scene/scenes.h"

#include <algorithm>
#include <deque>
#include <map>

#include "engine/core/log.h"
#include "engine/core/run_static.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"

namespace engine::Scenes {
namespace {

// Also the mark that a load has waited through one AdvanceJobs, so it must stay above 0.
constexpr float kProgressBeforeBuilding = 0.5f;

struct PendingLoad {
    std::string name;
    std::shared_ptr<SceneJob> job;
};

struct Registry {
    // The transparent comparison lets a string_view be looked up without making a string.
    std::map<std::string, Recipe, std::less<>> recipes;
    Scene persistent{"Persistent"};
    std::vector<std::unique_ptr<Scene>> loaded;
    std::vector<std::unique_ptr<Scene>> unloading;
    std::deque<PendingLoad> loads;
    std::vector<std::shared_ptr<SceneJob>> unloads;
    Handle<Scene> active;
    Handle<Scene> beingBuilt;
};

RunStatic<Registry> registry;

// Finds the oldest match: loading a name twice gives two scenes, and unloading it once leaves the
// newer.
auto FindLoaded(std::string_view name) {
    return std::ranges::find_if(registry->loaded, [&](const auto& scene) { return scene->Name() == name; });
}

void Finish(SceneJob& job) {
    job.progress = 1.0f;
    job.done = true;
    job.OnDone.Raise();
}

// Destruction may make new roots, so it goes on until there are none.
template <class ListRoots>
void DestroyRoots(ListRoots listRoots) {
    std::vector<Object*> roots = listRoots();
    // Runs at least once, so that things doomed one by one are destroyed even when there are no
    // roots.
    do {
        for (Object* root : roots) root->Destroy();
        World::Current().DestroyDoomed();
        roots = listRoots();
    } while (!roots.empty());
}

std::vector<Object*> RootsOf(const std::vector<std::unique_ptr<Scene>>& scenes) {
    std::vector<Object*> roots;
    for (const auto& scene : scenes) roots.insert(roots.end(), scene->Roots().begin(), scene->Roots().end());
    return roots;
}

}  // namespace

void Define(std::string name, Recipe recipe) { registry->recipes[std::move(name)] = std::move(recipe); }

std::shared_ptr<SceneJob> Load(std::string name) {
    auto job = std::make_shared<SceneJob>();
    if (registry->recipes.contains(name)) {
        registry->loads.push_back({std::move(name), job});
    } else {
        Log::Error("There is no scene called \"{}\"", name);
    }
    return job;
}

Scene& LoadNow(std::string_view name) {
    const auto recipe = registry->recipes.find(name);
    ENSURE(recipe != registry->recipes.end(), "no such scene");
    // Listed before its recipe runs, so the recipe can already find it by name. The reference
    // stays good if a nested load grows the vector, as the scene itself does not move.
    Scene& scene = *registry->loaded.emplace_back(std::make_unique<Scene>(recipe->first));
    // Kept so that a recipe that calls LoadNow is the receiver again afterwards.
    const Handle<Scene> outer = std::exchange(registry->beingBuilt, scene);
    {
        // If this scope is the outermost, the creation calls run at its closing brace, while
        // beingBuilt still names this scene.
        const BuildScope scope;
        recipe->second();
    }
    registry->beingBuilt = outer;
    return scene;
}

std::shared_ptr<SceneJob> Unload(std::string_view name) {
    if (const auto scene = FindLoaded(name); scene != registry->loaded.end()) {
        if (registry->active.Get() == scene->get()) registry->active = nullptr;
        // The scene has to live on until FinishFrame, because its objects do.
        registry->unloading.push_back(std::move(*scene));
        registry->loaded.erase(scene);
    }
    return registry->unloads.emplace_back(std::make_shared<SceneJob>());
}

bool IsLoaded(std::string_view name) { return static_cast<bool>(Find(name)); }

Handle<Scene> Find(std::string_view name) {
    const auto scene = FindLoaded(name);
    return scene == registry->loaded.end() ? nullptr : scene->get();
}

std::vector<Handle<Scene>> Loaded() {
    std::vector<Handle<Scene>> scenes;
    for (const auto& scene : registry->loaded) scenes.push_back(*scene);
    return scenes;
}

bool IsLoading() { return !registry->loads.empty(); }

Scene& Active() {
    if (registry->active) return *registry->active;
    // With nothing loaded the persistent scene stands in, so there is always one to return.
    return registry->loaded.empty() ? Persistent() : *registry->loaded.front();
}

void SetActive(Scene& scene) { registry->active = scene; }

Scene& Persistent() { return registry->persistent; }

Scene& ReceivingNewObjects() { return registry->beingBuilt ? *registry->beingBuilt : Active(); }

std::vector<Object*> AllRoots() {
    std::vector<Object*> roots = RootsOf(registry->loaded);
    // Scenes being unloaded still count, so searches reach their objects until the end of the
    // frame.
    std::ranges::copy(RootsOf(registry->unloading), std::back_inserter(roots));
    std::ranges::copy(Persistent().Roots(), std::back_inserter(roots));
    return roots;
}

void AdvanceJobs() {
    auto& loads = registry->loads;
    // A new load has progress 0, so the first call only raises it to 0.5 and the second builds it.
    // The queue is in order of request, so the first load still at 0 ends the loop.
    while (!loads.empty() && loads.front().job->progress > 0.0f) {
        // Taken off the queue first, so that IsLoading no longer counts it when its OnDone
        // listeners run.
        const PendingLoad load = std::move(loads.front());
        loads.pop_front();
        LoadNow(load.name);
        Finish(*load.job);
    }
    for (const PendingLoad& load : loads) load.job->progress = kProgressBeforeBuilding;
}

void FinishFrame() {
    DestroyRoots([] { return RootsOf(registry->unloading); });
    registry->unloading.clear();
    // The list is swapped out first, so a listener may call Unload; that job waits for the next
    // FinishFrame.
    for (const auto& job : std::exchange(registry->unloads, {})) Finish(*job);
}

void DestroyEverything() { DestroyRoots(AllRoots); }

}  // namespace engine::Scenes
