/*
 * Reads number tables and icons for the catalogue, failing at the faulty entry's own node so that
 * the error points to it.
 */
#include "content/catalogue/catalogue_reading.h"

namespace CatalogueReading {

// The minimum count applies to the list, the minimum value to each entry.
std::vector<int> ReadTable(const DataNode& node, size_t minCount, int minValue) {
    std::vector<int> table;
    for (const DataNode& entry : node.Items(minCount)) table.push_back(ReadCount(entry, minValue));
    return table;
}

Sprite ReadIcon(const DataNode& node) {
    const auto name = node.As<std::string>();
    if (!Sprite::Exists(name)) node.Fail(fmt::format("there is no picture \"{}\"", name));
    return Sprite::Named(name);
}

}  // namespace CatalogueReading
