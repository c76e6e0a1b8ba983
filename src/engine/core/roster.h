#pragma once

#include <algorithm>
#include <vector>

namespace engine {

// Members in the order they joined, which may join and leave while it is being walked.
// It does not own them: a member leaves before it dies (a component joins in OnEnable and leaves in OnDisable).
template <class T>
class Roster {
public:
    void Add(T* member) { members_.push_back(member); }

    void Remove(T* member) {
        const auto found = std::find(members_.rbegin(), members_.rend(), member);
        if (found == members_.rend()) return;
        *found = nullptr;
        ++vacancies_;
        Compact();
    }

    // Skips those who leave before their turn and those who join during the walk.
    template <class Visit>
    void ForEach(Visit&& visit) {
        ++walks_;
        for (size_t i = 0, count = members_.size(); i < count; ++i) {
            if (members_[i]) visit(*members_[i]);
        }
        --walks_;
        Compact();
    }

    size_t Size() const { return members_.size() - vacancies_; }

private:
    void Compact() {
        if (walks_ > 0 || vacancies_ == 0) return;
        std::erase(members_, nullptr);
        vacancies_ = 0;
    }

    std::vector<T*> members_;
    size_t vacancies_ = 0;
    int walks_ = 0;
};

}  // namespace engine
