#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/transform.h"

namespace engine {

class Scene;

// What stays as it is when an object changes parent.
enum class Keep { WorldPlace, LocalPlace };

// A node of a scene: a name, a place and components. Its scene owns it; keep a Handle to it.
class Object final : public Transform {
public:
    // A new root of the scene being built, or else of the active scene.
    static Object& Create(std::string name);
    Object& AddChild(std::string childName, const Vec3& localPosition = {});
    ~Object() override;

    std::string name;
    std::string tag;
    // 0..31; see LayerMask.
    int layer = 0;

    bool IsActive() const { return active_; }
    bool IsActiveInHierarchy() const { return activeInHierarchy_; }
    // The enable or disable calls of everything beneath run before this returns.
    void SetActive(bool active);

    // Takes effect at the end of the frame, for everything beneath as well.
    void Destroy();

    // It becomes the last child, and joins the parent's scene. With no parent it becomes a root of its scene.
    void SetParent(Handle<Object> parent, Keep keep = Keep::WorldPlace);
    size_t SiblingIndex() const;
    // An index past the end makes it the last.
    void SetSiblingIndex(size_t index);
    std::vector<Handle<Object>> ChildHandles() const { return {children_.begin(), children_.end()}; }
    // The first object of that name beneath this one, depth first.
    Handle<Object> FindDescendant(std::string_view wanted) const;
    // True of the object itself too.
    bool IsUnder(const Object& ancestor) const;
    // "Root/Child/Name".
    std::string Path() const;

    Scene& OwningScene() const;
    // Moves the object, as a root, into the scene that is never unloaded.
    void KeepAcrossLoads();

    // Inside a scene's or template's recipe, or a BuildScope, the creation call waits until that is over.
    // Anywhere else it is made at once.
    template <std::derived_from<Component> T, class... Args>
    T& Add(Args&&... arguments) {
        T* component = new T(std::forward<Args>(arguments)...);
        Attach(std::unique_ptr<Component>(component), Component::ScheduleOf<T>());
        return *component;
    }

    // Visits the object's components that are a T, enabled or not. T may be any interface.
    template <class T, class Visit>
    void Each(Visit&& visit) const {
        for (size_t i = 0, count = components_.size(); i < count; ++i) {
            if (T* match = dynamic_cast<T*>(components_[i].get())) visit(*match);
        }
    }

    // The searches look at the object itself first, go depth first, and include what is inactive.
    template <class T>
    Handle<T> Get() const {
        for (const auto& component : components_) {
            if (T* match = dynamic_cast<T*>(component.get())) return match;
        }
        return {};
    }

    template <class T>
    Handle<T> GetInParents() const {
        const Handle<T> own = Get<T>();
        return own || !parent_ ? own : parent_->GetInParents<T>();
    }

    template <class T>
    Handle<T> GetInChildren() const {
        Handle<T> found = Get<T>();
        for (size_t i = 0; !found && i < children_.size(); ++i) found = children_[i]->GetInChildren<T>();
        return found;
    }

    template <class T>
    std::vector<Handle<T>> GetAllInChildren() const {
        std::vector<Handle<T>> found;
        Collect(found);
        return found;
    }

private:
    friend class Scene;
    friend class World;

    explicit Object(std::string objectName);

    template <class T>
    void Collect(std::vector<Handle<T>>& found) const {
        Each<T>([&](T& match) { found.push_back(match); });
        for (const Object* child : children_) child->Collect(found);
    }

    void Attach(std::unique_ptr<Component> component, Component::Schedule schedule);
    std::vector<Object*>& Siblings() const;
    void RefreshActivity();
    void SpreadActivity(std::vector<Component*>& affected);

    std::vector<std::unique_ptr<Component>> components_;
    // Set on roots only.
    Scene* scene_ = nullptr;
    bool active_ = true;
    bool activeInHierarchy_ = true;
};

}  // namespace engine
