#pragma once

#include <algorithm>
#include <limits>

#include "content/catalogue/catalogue.h"
#include "engine/core/data_node.h"

// What the readers of the catalogue's files share. Everything here throws DataError.
namespace CatalogueReading {

// Far above any sensible amount, and low enough for sums of a few not to overflow.
inline constexpr int kLargestAmount = 100'000'000;

class Files {
public:
    explicit Files(const Catalogue::Source& source) : source_(source) {}

    static std::string NameOf(std::string_view file) { return fmt::format("catalogue/{}", file); }
    std::string Text(std::string_view file) const { return source_(NameOf(file)); }
    DataNode Json(std::string_view file) const { return DataNode::Parse(Text(file), NameOf(file)); }

private:
    const Catalogue::Source& source_;
};

template <class T>
T ReadBetween(const DataNode& node, T min, T max) {
    const T value = node.As<T>();
    if (value < min || value > max) node.Fail(fmt::format("must be between {} and {}", min, max));
    return value;
}

inline int ReadCount(const DataNode& node, int min = 0) { return ReadBetween(node, min, kLargestAmount); }
inline float ReadShare(const DataNode& node) { return ReadBetween(node, 0.0f, 1.0f); }
inline Rarity ReadRarity(const DataNode& node) { return node.AsEnum<Rarity>(kRarityNames); }
std::vector<int> ReadTable(const DataNode& node, size_t minCount, int minValue = 0);
Sprite ReadIcon(const DataNode& node);

// The entry of a list of pointers whose `key` member is the node's text. `kind` says what was looked for.
template <class List, class Key>
typename List::value_type ReadReference(const DataNode& node, const List& list, Key key, std::string_view kind) {
    const auto name = node.As<std::string>();
    const auto found = std::ranges::find(list, name, key);
    if (found == list.end()) node.Fail(fmt::format("there is no {} \"{}\"", kind, name));
    return *found;
}

// A name that no entry of the list has yet.
template <class List, class Key>
std::string ReadNewName(const DataNode& node, const List& list, Key key) {
    const auto name = node.As<std::string>();
    if (name.empty()) node.Fail("must not be empty");
    if (std::ranges::count(list, name, key) > 0) node.Fail(fmt::format("\"{}\" is used twice", name));
    return name;
}

// Each fills its own fields. Chests name cards, and offers name all the rest, so the order matters.
void ReadCards(const Files& files, Catalogue& catalogue);
void ReadChests(const Files& files, Catalogue& catalogue);
void ReadLeagues(const Files& files, Catalogue& catalogue);
void ReadGear(const Files& files, Catalogue& catalogue);
void ReadOffers(const Files& files, Catalogue& catalogue);

}  // namespace CatalogueReading
