#pragma once

#include <algorithm>
#include <map>
#include <type_traits>
#include <vector>

namespace VARNOKGameKit {

// Lists by integer key. A key exists only while its list holds something.
template <typename T>
class DictionaryList : public std::map<int, std::vector<T>> {
public:
    void AddToList(int key, T element) { (*this)[key].push_back(std::move(element)); }

    // Removes the first occurrence. An empty reference is never removed.
    void RemoveFromList(int key, const T& element) {
        const auto entry = this->find(key);
        if (IsEmptyReference(element) || entry == this->end()) return;
        auto& list = entry->second;
        if (const auto found = std::ranges::find(list, element); found != list.end()) list.erase(found);
        if (list.empty()) this->erase(entry);
    }

    int GetNextListIndex(int key, int index) const { return index + 1 < Count(key) ? index + 1 : 0; }
    int GetPreviousListIndex(int key, int index) const { return index >= 1 ? index - 1 : Count(key) - 1; }

private:
    static bool IsEmptyReference(const T& element) {
        if constexpr (std::is_constructible_v<bool, const T&> && !std::is_arithmetic_v<T>)
            return !static_cast<bool>(element);
        return false;
    }

    int Count(int key) const { return static_cast<int>(this->at(key).size()); }
};

}  // namespace VARNOKGameKit
