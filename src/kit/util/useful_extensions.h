#pragma once

#include <algorithm>
#include <chrono>
#include <span>
#include <string>
#include <vector>

#include "kit/prelude.h"

namespace VARNOKGameKit::UsefulExtensions {

// For co_await: real time in whole milliseconds, whatever the time scale.
Wait WaitSeconds(float seconds);

// Objects that are gone are skipped. The delays are real time, and run on across scene loads.
void SetActive(std::span<const Handle<Object>> objects, bool isActive);
void SetActive(std::span<const Handle<Object>> objects, bool isActive, float delay);
void SetActive(Handle<Object> object, bool isActive, float delay);
void DisableAfterSeconds(Handle<Object> object, float seconds);

void SetTagsRecursive(Object& object, const std::string& tag);
void SetLayersRecursive(Object& object, int layer);

// The two largest units: "2d 05h", "3h 07m", "12m 09s", "45s".
std::string ToTimerString(std::chrono::milliseconds span, bool ignoreSeconds = false, bool ignoreMinutes = false);

// Down to the leading digit, and from 10000 on to ten-thousands.
int Round(int value);
// Down to a multiple of the factor; a value below the factor stays as it is.
int Round(int value, int factor);

// True with this chance, in percent.
bool Choose(float chance);
float Range(float range, float baseRange = 0.0f);

template <class T>
std::vector<T> Copy(const std::vector<T>& list) {
    return list;
}

template <class T>
std::vector<T> RemoveEmpty(std::vector<T> list) {
    std::erase_if(list, [](const T& entry) { return !entry; });
    return list;
}

template <class List>
const typename List::value_type& GetRandom(const List& list) {
    ENSURE(!list.empty(), "there is nothing to pick from");
    return list[Random::Game().Index(list.size())];
}

template <class List>
const typename List::value_type& GetClamped(const List& list, int index) {
    ENSURE(!list.empty(), "there is nothing to look up");
    return list[std::min(static_cast<size_t>(std::max(index, 0)), list.size() - 1)];
}

// Removes a uniformly picked element and returns it.
template <class T>
T TakeRandom(std::vector<T>& list) {
    ENSURE(!list.empty(), "there is nothing to pick from");
    const auto pick = list.begin() + Random::Game().Int(0, static_cast<int>(list.size()));
    T taken = std::move(*pick);
    list.erase(pick);
    return taken;
}

// Up to `count` distinct elements.
template <class T>
std::vector<T> GetRandomRange(std::vector<T> list, int count) {
    std::vector<T> picks;
    while (!list.empty() && std::ssize(picks) < count) picks.push_back(TakeRandom(list));
    return picks;
}

template <class T>
std::vector<T>& Shuffle(std::vector<T>& list) {
    for (int i = 0; i < std::ssize(list); ++i) {
        T element = std::move(list[i]);
        list.erase(list.begin() + i);
        list.insert(list.begin() + Random::Game().Int(0, static_cast<int>(list.size())), std::move(element));
    }
    return list;
}

}  // namespace VARNOKGameKit::UsefulExtensions
