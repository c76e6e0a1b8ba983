#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/object.h"

namespace engine {

// Objects that are loaded and unloaded together.
class Scene : public Tracked {
public:
    explicit Scene(std::string name) : name_(std::move(name)) {}

    const std::string& Name() const { return name_; }
    std::span<Object* const> Roots() const { return roots_; }

private:
    friend class Object;

    std::string name_;
    std::vector<Object*> roots_;
};

// A load or an unload under way.
struct SceneJob {
    // 0..1.
    float progress = 0.0f;
    bool done = false;
    Event<> OnDone;
};

// Scenes load additively, in the order asked for, at the start of the second frame after the request, which
// gives a loading screen a frame to be drawn in. Scenes asked for in one frame are built in one frame: each
// gets its creation calls before the next is built, and no first-frame call comes before the last.
namespace Scenes {

// Builds a scene's objects with Object::Create, and wires them.
using Recipe = std::function<void()>;

void Define(std::string name, Recipe recipe);

// An unknown name is logged as an error, and its job is never done.
std::shared_ptr<SceneJob> Load(std::string name);
Scene& LoadNow(std::string_view name);
// The scene stops counting as loaded at once; its objects are destroyed at the end of the frame.
// For a scene that is not loaded the job is done all the same.
std::shared_ptr<SceneJob> Unload(std::string_view name);

bool IsLoaded(std::string_view name);
Handle<Scene> Find(std::string_view name);
// In the order they were loaded.
std::vector<Handle<Scene>> Loaded();
// Whether any load is still to finish.
bool IsLoading();

// The scene that takes new objects and gives the environment: the one chosen, or else the first loaded.
Scene& Active();
void SetActive(Scene& scene);
// The scene of the objects kept across loads. It is not among the loaded ones.
Scene& Persistent();
Scene& ReceivingNewObjects();

// The roots of every scene, the persistent one last.
std::vector<Object*> AllRoots();

// Searches every scene, inactive objects included. Slow: not for every frame.
template <class T>
std::vector<Handle<T>> FindAll() {
    std::vector<Handle<T>> found;
    for (const Object* root : AllRoots()) {
        const auto beneath = root->GetAllInChildren<T>();
        found.insert(found.end(), beneath.begin(), beneath.end());
    }
    return found;
}

template <class T>
Handle<T> FindFirst() {
    for (const Object* root : AllRoots()) {
        if (const auto found = root->GetInChildren<T>()) return found;
    }
    return {};
}

// The engine's side.
void AdvanceJobs();
// Destroys what is doomed, the scenes being unloaded included.
void FinishFrame();
void DestroyEverything();

}  // namespace Scenes
}  // namespace engine
