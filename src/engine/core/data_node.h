#pragma once

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/data_error.h"
#include "engine/core/math.h"

namespace engine {

// A value in a JSON document that knows where it stands: whatever is missing or of the wrong type throws
// a DataError naming the file and the field. Cheap to copy. Members keep the document's order.
class DataNode {
public:
    static DataNode LoadAsset(std::string_view name);
    static DataNode LoadFile(const std::filesystem::path& file);
    // `source` stands for the file in errors. Comments are allowed.
    static DataNode Parse(std::string_view text, std::string source);

    DataNode operator[](std::string_view key) const;
    std::optional<DataNode> Find(std::string_view key) const;
    bool Has(std::string_view key) const { return Find(key).has_value(); }
    // The values of an object; Key() gives their names.
    std::vector<DataNode> Members() const;
    // The elements of an array, of which there must be at least `minCount`.
    std::vector<DataNode> Items(size_t minCount = 0) const;
    const std::string& Key() const { return key_; }

    bool IsNull() const;
    bool IsNumber() const;
    bool IsString() const;
    bool IsArray() const;
    bool IsObject() const;

    // T is bool, int, int64_t, float, double, std::string, Vec2, Vec3, Vec4, Color ("#RRGGBB[AA]"),
    // or a std::vector of one of them.
    template <class T>
    T As() const {
        T value{};
        ReadInto(value);
        return value;
    }

    // The member's value, or `fallback` when there is no such member.
    template <class T>
    T Get(std::string_view key, T fallback) const {
        Read(key, fallback);
        return fallback;
    }

    // Overwrites `field` with the member's value when there is such a member.
    template <class T>
    void Read(std::string_view key, T& field) const {
        if (const auto member = Find(key)) field = member->As<T>();
    }

    // The enumerator whose name this string is; `names` lists them from 0 up.
    template <class Enum>
    Enum AsEnum(std::span<const std::string_view> names) const {
        return static_cast<Enum>(IndexIn(names));
    }
    template <class Enum>
    Enum AsEnum(std::initializer_list<std::string_view> names) const {
        return static_cast<Enum>(IndexIn(names));
    }

    // The value as JSON text.
    std::string Dump() const;
    // "file: field.sub[2]".
    std::string Location() const;
    [[noreturn]] void Fail(std::string_view problem) const;

private:
    struct Document;

    DataNode(std::shared_ptr<const Document> document, const void* value, std::string key = {});

    void ReadInto(bool& value) const;
    void ReadInto(int& value) const;
    void ReadInto(int64_t& value) const;
    void ReadInto(float& value) const;
    void ReadInto(double& value) const;
    void ReadInto(std::string& value) const;
    void ReadInto(Vec2& value) const { ReadFloats(&value.x, 2); }
    void ReadInto(Vec3& value) const { ReadFloats(&value.x, 3); }
    void ReadInto(Vec4& value) const { ReadFloats(&value.x, 4); }
    void ReadInto(Color& value) const;
    template <class T>
    void ReadInto(std::vector<T>& values) const {
        for (const DataNode& item : Items()) values.push_back(item.As<T>());
    }
    void ReadFloats(float* values, size_t count) const;
    size_t IndexIn(std::span<const std::string_view> names) const;

    std::shared_ptr<const Document> document_;
    const void* value_;
    std::string key_;
};

}  // namespace engine
