/*
 * Keeps the tree of objects and passes changes in it on to components. A placed object stands in
 * one sibling list, its parent's children or its scene's roots, and Siblings picks the list from
 * parent_ and scene_. A move must therefore leave the old list before those fields change and join
 * the new one after. Activity spreads through a subtree first, and the components affected are
 * told afterwards.
 */
#include "engine/scene/object.h"

#include <algorithm>

#include "engine/scene/hierarchy_listener.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"

namespace engine {

Object::Object(std::string objectName) : name(std::move(objectName)) { ++World::Current().objectCount_; }

// Each deleted child takes itself out of children_ in its own destructor, which is what ends the
// first loop. Components then go in reverse order of attachment.
Object::~Object() {
    while (!children_.empty()) delete children_.back();
    while (!components_.empty()) components_.pop_back();
    auto& siblings = Siblings();
    // Searches from the back, where a parent that is deleting its children finds the last one at
    // once. The next and base pair turns the reverse iterator into a forward one at the same
    // element.
    siblings.erase(std::next(std::find(siblings.rbegin(), siblings.rend(), this)).base());
    --World::Current().objectCount_;
}

Object& Object::Create(std::string name) {
    Object& root = *new Object(std::move(name));
    // Must be set before Siblings is called, which reads the scene of an object without a parent.
    root.scene_ = &Scenes::ReceivingNewObjects();
    root.Siblings().push_back(&root);
    return root;
}

Object& Object::AddChild(std::string childName, const Vec3& localPosition) {
    Object& child = *children_.emplace_back(new Object(std::move(childName)));
    child.parent_ = this;
    child.layer = layer;
    // Copied without RefreshActivity, as the new child has no components to tell. Under an
    // inactive parent it is active itself but not in the hierarchy.
    child.activeInHierarchy_ = activeInHierarchy_;
    child.SetLocalPosition(localPosition);
    return child;
}

void Object::SetActive(bool active) {
    active_ = active;
    RefreshActivity();
}

void Object::Destroy() { World::Current().Doom(*this); }

void Object::SetParent(Handle<Object> parent, Keep keep) {
    // Keeps the sibling index too: naming the present parent does not move the object to the end.
    if (parent.Get() == parent_) return;
    ENSURE(!parent || !parent->IsUnder(*this), "an object cannot go under itself");
    const Handle<Object> formerParent = parent_;
    // World values are read while the old parent still applies; after the switch they would be
    // worked out from the new one.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = WorldScale();

    std::erase(Siblings(), this);
    // OwningScene climbs through the old parent, so this has to come before parent_ changes. An
    // object that is detached stays in the scene of its former root.
    scene_ = parent ? nullptr : &OwningScene();
    parent_ = parent.Get();
    Siblings().push_back(this);
    MarkStale();

    if (keep == Keep::WorldPlace) {
        SetPosition(position);
        SetRotation(rotation);
        const Vec3 parentScale = parent_ ? parent_->WorldScale() : Vec3(1.0f);
        // A world scale of 1 under a parent scale of 2 becomes a local scale of 0.5. If the parent
        // is flat on any axis, the division has no answer and the local scale stays.
        if (parentScale.x * parentScale.y * parentScale.z != 0.0f) SetLocalScale(scale / parentScale);
    }
    Each<HierarchyListener>([&](HierarchyListener& listener) { listener.OnParentChanged(formerParent, keep); });
    // Comes last, so enable and disable calls find the object already in its new place and its
    // listeners informed.
    RefreshActivity();
}

size_t Object::SiblingIndex() const {
    return static_cast<size_t>(std::ranges::find(Siblings(), this) - Siblings().begin());
}

void Object::SetSiblingIndex(size_t index) {
    auto& siblings = Siblings();
    std::erase(siblings, this);
    // The index counts the list without this object: in A, B, C, moving A to 1 gives B, A, C.
    siblings.insert(siblings.begin() + static_cast<ptrdiff_t>(std::min(index, siblings.size())), this);
    Each<HierarchyListener>([](HierarchyListener& listener) { listener.OnSiblingIndexChanged(); });
}

Handle<Object> Object::FindDescendant(std::string_view wanted) const {
    for (Object* child : children_) {
        if (child->name == wanted) return child;
        // A child's whole subtree is searched before its next sibling, so a deep match can win
        // over a shallower one further on.
        if (const auto found = child->FindDescendant(wanted)) return found;
    }
    return {};
}

bool Object::IsUnder(const Object& ancestor) const {
    return this == &ancestor || (parent_ && parent_->IsUnder(ancestor));
}

std::string Object::Path() const { return parent_ ? parent_->Path() + "/" + name : name; }

Scene& Object::OwningScene() const { return parent_ ? parent_->OwningScene() : *scene_; }

void Object::KeepAcrossLoads() {
    // Makes it a root at the same world place, still in its own scene; the lines below then change
    // the scene by hand. For a root this call does nothing.
    SetParent(nullptr);
    std::erase(Siblings(), this);
    scene_ = &Scenes::Persistent();
    Siblings().push_back(this);
}

void Object::Attach(std::unique_ptr<Component> component, Component::Schedule schedule) {
    // The owner and schedule are set before Admit, since the creation call may come at once and
    // use Self.
    component->object_ = this;
    component->schedule_ = schedule;
    World::Current().Admit(*components_.emplace_back(std::move(component)));
}

std::vector<Object*>& Object::Siblings() const { return parent_ ? parent_->children_ : scene_->roots_; }

// The whole subtree takes its new state before any component hears of it.
void Object::RefreshActivity() {
    std::vector<Component*> affected;
    SpreadActivity(affected);
    for (Component* component : affected) component->RefreshLiveness();
}

void Object::SpreadActivity(std::vector<Component*>& affected) {
    const bool active = active_ && (!parent_ || parent_->activeInHierarchy_);
    // Nothing beneath can change if this object does not, so the descent stops here. A child
    // switched off by itself stays off, with all below it, when its parent comes back.
    if (active == activeInHierarchy_) return;
    activeInHierarchy_ = active;
    for (const auto& component : components_) {
        // Routines stop during the spread, before any OnDisable runs, and those of disabled
        // components stop as well.
        if (!active) component->StopRoutines();
        affected.push_back(component.get());
    }
    for (Object* child : children_) child->SpreadActivity(affected);
}

}  // namespace engine
