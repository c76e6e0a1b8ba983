/*
 * Changes fuzzing inputs as JSON documents, so that they still parse afterwards. An input is
 * parsed, one to six of its values are changed in place, and the text is written back. Text that
 * is not JSON, and about three in ten of the rest, goes to libFuzzer's own mutation of bytes.
 */
#include <cstring>

#include <nlohmann/json.hpp>

#include "engine/core/random.h"

extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t maxSize);

namespace {

using Json = nlohmann::json;

const Json& AwkwardValues() {
    static const Json values = Json::parse(R"([
        0, 1, -1, 2, 5, 8, 9, 100, 2147483647, -2147483648, 2147483648, 9223372036854775807, -9223372036854775808,
        0.5, -0.5, 1e-40, 1e30, -1e30, 1e300, true, false, null, [], {}, [0], [-1, -1, -1, -1, -1, -1, -1, -1, -1],
        [0, 0, 0, 0, 0, 0, 0, 0, 0], [2147483647, 2147483647, 2147483647, 2147483647, 2147483647, 2147483647,
        2147483647, 2147483647, 2147483647], "", "0", "-1", "9223372036854775807", "-9223372036854775808", "nan",
        "kai", "crown", "freebag", "<color=#F00>{0}"])");
    return values;
}

// Lists a value before those inside it, so the root is always there: {"a": [1, 2]} gives four. The
// pointers hold until the document changes, which is why each change collects them anew.
void CollectValues(Json& value, std::vector<Json*>& all) {
    all.push_back(&value);
    if (!value.is_structured()) return;
    for (Json& inner : value) CollectValues(inner, all);
}

void ChangeOneValue(Json& document, engine::Random& random) {
    std::vector<Json*> all;
    CollectValues(document, all);
    Json& value = *all[random.Index(all.size())];
    if (value.is_structured() && !value.empty() && random.Chance(0.7f)) {
        const auto member = std::next(value.begin(), static_cast<long>(random.Index(value.size())));
        // An array may grow by a copy of one of its own members, but an object can only lose one.
        value.is_array() && random.Chance(0.5f) ? value.push_back(Json(*member)) : void(value.erase(member));
    } else {
        // The copy is complete before the assignment, which matters because the source may lie
        // inside the value being replaced, or contain it.
        value = Json(random.Chance(0.8f) ? AwkwardValues()[random.Index(AwkwardValues().size())]
                                         : *all[random.Index(all.size())]);
    }
}

}  // namespace

// Nearly every change of bytes would only break the JSON, so most changes are made to its values instead.
extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, unsigned seed) {
    engine::Random random(seed);
    Json document = Json::parse(data, data + size, nullptr, false);
    if (document.is_discarded() || random.Chance(0.3f)) return LLVMFuzzerMutate(data, size, maxSize);

    for (int changes = random.Int(1, 6); changes > 0; --changes) ChangeOneValue(document, random);
    const std::string text = document.dump();
    // Nothing has been written to `data` yet, so the input stays as it was.
    if (text.size() > maxSize) return size;
    std::memcpy(data, text.data(), text.size());
    return text.size();
}
