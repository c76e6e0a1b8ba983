/*
 * Reads JSON through nodes that each pair a shared document with a pointer to one value inside it.
 * Parsing builds the document; lookups then hand out child nodes that share it, and the typed
 * readers convert a value or fail. Failures go through Fail, which finds the value's path by
 * searching the tree from the root. The int and float readers go through the wider types and add
 * only a range check.
 */
#include "engine/core/data_node.h"

#include <limits>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/assets.h"

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

// Deeper documents are refused, since copying and printing them recurses.
constexpr int kDeepestNesting = 64;

// The pointer must aim at a Json inside the node's own document.
const Json& JsonAt(const void* value) { return *static_cast<const Json*>(value); }

// Worked out only for an error, so that reading good data builds no strings.
std::optional<std::string> PathTo(const Json& wanted, const Json& from) {
    // Compares addresses, not contents, so an equal value elsewhere is not mistaken for the wanted
    // one.
    if (&from == &wanted) return "";
    if (!from.is_structured()) return std::nullopt;
    for (const auto& child : from.items()) {
        if (const auto rest = PathTo(wanted, child.value())) {
            // The path grows from its end as the recursion returns: "[2]", then ".sub[2]", then
            // ".field.sub[2]".
            return (from.is_array() ? "[" + child.key() + "]" : "." + child.key()) + *rest;
        }
    }
    return std::nullopt;
}

}  // namespace

// Nodes point into `root`, so it must neither change nor move while one of them lives; sharing it
// as const sees to that.
struct DataNode::Document {
    std::string source;
    Json root;
};

// The key stays empty for the root and for the elements of an array.
DataNode::DataNode(std::shared_ptr<const Document> document, const void* value, std::string key)
    : document_(std::move(document)), value_(value), key_(std::move(key)) {}

DataNode DataNode::LoadAsset(std::string_view name) { return Parse(Assets::Read(name), std::string(name)); }

DataNode DataNode::LoadFile(const std::filesystem::path& file) { return Parse(ReadFile(file), file.string()); }

DataNode DataNode::Parse(std::string_view text, std::string source) {
    // Returning true keeps the value. The DataError is no Json::exception, so it passes the
    // handler below with its own message.
    const auto limitDepth = [&](int depth, Json::parse_event_t, Json&) {
        if (depth > kDeepestNesting) throw DataError(source + ": is nested too deeply");
        return true;
    };
    try {
        Json root = Json::parse(text, limitDepth, /*allow_exceptions=*/true, /*ignore_comments=*/true);
        // Nodes keep the root's address, so it is taken only after the root has moved to its final
        // place on the heap.
        auto document = std::make_shared<const Document>(Document{source, std::move(root)});
        return {document, &document->root};
    } catch (const Json::exception& failure) {
        throw DataError(fmt::format("{}: is not valid JSON: {}", source, failure.what()));
    }
}

DataNode DataNode::operator[](std::string_view key) const {
    auto member = Find(key);
    if (!member) Fail(fmt::format("lacks the field \"{}\"", key));
    return std::move(*member);
}

// Searches the members one by one. A member that is null still counts as found, so Get and Read do
// not fall back on it but fail on its type.
std::optional<DataNode> DataNode::Find(std::string_view key) const {
    // Without this check get_ref would throw the library's own exception, which names neither file
    // nor field.
    if (!IsObject()) Fail("must be an object");
    for (const auto& [name, value] : JsonAt(value_).get_ref<const Json::object_t&>()) {
        if (name == key) return DataNode(document_, &value, name);
    }
    return std::nullopt;
}

std::vector<DataNode> DataNode::Members() const {
    if (!IsObject()) Fail("must be an object");
    std::vector<DataNode> members;
    for (const auto& member : JsonAt(value_).items()) members.push_back({document_, &member.value(), member.key()});
    return members;
}

// The elements carry no key; if one fails, its index is found from its address.
std::vector<DataNode> DataNode::Items(size_t minCount) const {
    if (!IsArray()) Fail("must be a list");
    if (JsonAt(value_).size() < minCount) Fail(fmt::format("must have at least {} entries", minCount));
    std::vector<DataNode> items;
    items.reserve(JsonAt(value_).size());
    for (const Json& item : JsonAt(value_)) items.push_back({document_, &item});
    return items;
}

bool DataNode::IsNull() const { return JsonAt(value_).is_null(); }
bool DataNode::IsNumber() const { return JsonAt(value_).is_number(); }
bool DataNode::IsString() const { return JsonAt(value_).is_string(); }
bool DataNode::IsArray() const { return JsonAt(value_).is_array(); }
bool DataNode::IsObject() const { return JsonAt(value_).is_object(); }

std::string DataNode::Dump() const { return JsonAt(value_).dump(); }

std::string DataNode::Location() const {
    const std::string path = PathTo(JsonAt(value_), document_->root).value_or("");
    // Drops the leading dot, so ".a[1]" reads "a[1]", while a path into a root array keeps its
    // bracket. The root itself gives just the source.
    return path.empty() ? document_->source : document_->source + ": " + path.substr(path.starts_with('.') ? 1 : 0);
}

void DataNode::Fail(std::string_view problem) const { throw DataError(fmt::format("{}: {}", Location(), problem)); }

void DataNode::ReadInto(bool& value) const {
    if (!JsonAt(value_).is_boolean()) Fail("must be true or false");
    value = JsonAt(value_).get<bool>();
}

// 3000000000 fits the wide type but not an int, so it is refused instead of wrapping.
void DataNode::ReadInto(int& value) const {
    const auto wide = As<int64_t>();
    if (!std::in_range<int>(wide)) Fail("is out of range");
    value = static_cast<int>(wide);
}

void DataNode::ReadInto(int64_t& value) const {
    const Json& json = JsonAt(value_);
    // True for signed and unsigned storage alike, but not for 1.0, which is stored as a
    // floating-point number.
    if (!json.is_number_integer()) Fail("must be a whole number");
    // Values above 9223372036854775807 can be held unsigned, and would turn negative in the
    // conversion below.
    if (json.is_number_unsigned() && !std::in_range<int64_t>(json.get<uint64_t>())) Fail("is out of range");
    value = json.get<int64_t>();
}

void DataNode::ReadInto(float& value) const {
    const auto wide = As<double>();
    // Checked before the cast, which is undefined for a value such as 1e39 that no float can hold.
    if (std::abs(wide) > std::numeric_limits<float>::max()) Fail("is out of range");
    value = static_cast<float>(wide);
}

void DataNode::ReadInto(double& value) const {
    if (!IsNumber()) Fail("must be a number");
    value = JsonAt(value_).get<double>();
}

void DataNode::ReadInto(std::string& value) const {
    if (!IsString()) Fail("must be a text");
    value = JsonAt(value_).get<std::string>();
}

void DataNode::ReadInto(Color& value) const {
    // A value that is no text already fails here, with the message for texts.
    const auto color = Color::Parse(As<std::string>());
    if (!color) Fail("must be a colour, #RRGGBB or #RRGGBBAA");
    value = *color;
}

// `values` must point at `count` floats in a row, filled in the list's order. The length must
// match exactly: [1, 2] is refused for a Vec3.
void DataNode::ReadFloats(float* values, size_t count) const {
    const auto items = Items();
    if (items.size() != count) Fail(fmt::format("must be a list of {} numbers", count));
    for (size_t i = 0; i < count; ++i) items[i].ReadInto(values[i]);
}

// The match is exact, case included. With the names "slow" and "fast", the text "fast" gives 1, so
// the names must follow the enumerators' order.
size_t DataNode::IndexIn(std::span<const std::string_view> names) const {
    const auto found = std::ranges::find(names, As<std::string>());
    if (found == names.end()) Fail(fmt::format("must be one of {}", fmt::join(names, ", ")));
    return static_cast<size_t>(found - names.begin());
}

}  // namespace engine
