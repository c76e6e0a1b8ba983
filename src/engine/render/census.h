#pragma once

#include <list>

namespace engine {

// Counts every living T, in order of construction. Unlike enrolling in a component's hooks, it cannot
// be lost by a subclass that overrides them.
template <class T>
class Census {
public:
    explicit Census(T* member) : place_(Members().insert(Members().end(), member)) {}
    ~Census() { Members().erase(place_); }
    Census(const Census&) = delete;
    Census& operator=(const Census&) = delete;

    static const std::list<T*>& All() { return Members(); }

private:
    static std::list<T*>& Members() {
        static std::list<T*> members;
        return members;
    }

    typename std::list<T*>::iterator place_;
};

}  // namespace engine
