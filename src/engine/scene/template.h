#pragma once

#include <functional>
#include <string>

#include "engine/scene/object.h"

namespace engine {

// Holds back the creation calls of the components added during its life, so that they can be wired first.
// When the outermost scope ends they all get OnCreate, and then the live ones OnEnable.
class BuildScope {
public:
    BuildScope();
    ~BuildScope() noexcept(false);
    BuildScope(const BuildScope&) = delete;
    BuildScope& operator=(const BuildScope&) = delete;

private:
    int exceptionsAtStart_;
};

// A recipe for any number of copies of an object. T is what a copy is known by: a component, or the Object.
template <class T = Object>
class Template {
public:
    // Fills a new, empty object.
    using Recipe = std::function<T&(Object& root)>;

    Template() = default;
    Template(std::string name, Recipe recipe) : name_(std::move(name)), recipe_(std::move(recipe)) {}

    explicit operator bool() const { return static_cast<bool>(recipe_); }

    // Builds a copy, as the parent's last child or else as a root, and makes its creation calls.
    T& Instantiate(Handle<Object> parent = {}) const {
        ENSURE(recipe_, "the template is empty");
        const BuildScope scope;
        return recipe_(parent ? parent->AddChild(name_) : Object::Create(name_));
    }

private:
    std::string name_;
    Recipe recipe_;
};

}  // namespace engine
