/*
 * Builds gradients from colours or data and samples them. Colour and alpha are looked up
 * separately by the same search, then combined. The builders here give both lists the same
 * positions, but a gradient filled in by hand may space them differently.
 */
#include "engine/tween/gradient.h"

#include "engine/core/data_node.h"

namespace engine {
namespace {

// Needs keys in rising order, which it does not check. Before the first key and from the last one
// on, both neighbours are the same key, so its value holds. Of several keys at one position, the
// last applies from there on.
template <class Key, class Value>
Value Sample(const std::vector<Key>& keys, Value Key::*value, float position, Value withoutKeys) {
    if (keys.empty()) return withoutKeys;
    const auto next = std::ranges::upper_bound(keys, position, {}, &Key::position);
    const Key& from = next == keys.begin() ? *next : *std::prev(next);
    const Key& to = next == keys.end() ? from : *next;
    return Lerp(from.*value, to.*value, InverseLerp(from.position, to.position, position));
}

void AddStop(Gradient& gradient, float position, Color color) {
    gradient.colorKeys.push_back({position, color});
    gradient.alphaKeys.push_back({position, color.a});
}

}  // namespace

Gradient Gradient::Of(const std::vector<Color>& colors) {
    Gradient gradient;
    for (size_t i = 0; i < colors.size(); ++i) {
        // Three colours land at 0, 0.5 and 1.
        AddStop(gradient, InverseLerp(0.0f, static_cast<float>(colors.size() - 1), static_cast<float>(i)), colors[i]);
    }
    return gradient;
}

Gradient Gradient::Read(const DataNode& data) {
    if (data.IsString()) return Of({data.As<Color>()});
    // The first item decides how the whole list is read.
    if (data.Items(1).front().IsString()) return Of(data.As<std::vector<Color>>());
    Gradient gradient;
    for (const DataNode& stop : data.Items()) {
        const auto parts = stop.Items(2);
        AddStop(gradient, parts[0].As<float>(), parts[1].As<Color>());
    }
    // Checking the colour keys covers the alpha keys too, as AddStop gives both the same position.
    // Equal positions pass and make a hard edge.
    if (!std::ranges::is_sorted(gradient.colorKeys, {}, &ColorKey::position)) data.Fail("must be in rising order");
    return gradient;
}

Color Gradient::Evaluate(float position) const {
    const float alpha = Sample(alphaKeys, &AlphaKey::alpha, position, 1.0f);
    return Sample(colorKeys, &ColorKey::color, position, kWhite).WithAlpha(alpha);
}

}  // namespace engine
