#pragma once

#include <algorithm>
#include <map>
#include <vector>

namespace Volley {

// A dictionary that can be stored, or authored, as two parallel lists.
template <typename K, typename V>
class ListBackedDictionary : public std::map<K, V> {
public:
    std::vector<K> keyData;
    std::vector<V> valueData;

    void OnBeforeSerialize() {
        keyData.clear();
        valueData.clear();
        for (const auto& [key, value] : *this) {
            keyData.push_back(key);
            valueData.push_back(value);
        }
    }

    // The surplus of the longer list is ignored; a repeated key keeps its later value.
    void OnAfterDeserialize() {
        this->clear();
        const size_t count = std::min(keyData.size(), valueData.size());
        for (size_t i = 0; i < count; ++i) this->insert_or_assign(keyData[i], valueData[i]);
    }
};

}  // namespace Volley
