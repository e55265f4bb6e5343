#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Quillmere {

/// A JSON value whose objects keep their members in order. Reading never throws: a missing member or a value of another
/// kind gives null, nothing or an empty list, as in `record["streak"].AsInt().value_or(0)`.
class Json {
public:
    enum class Kind { Null, Bool, Integer, Real, Text, Array, Object };
    using Items = std::vector<Json>;
    /// Written as `{{"score", 10}, {"mode", "Arcade"}}`.
    using Members = std::vector<std::pair<std::string, Json>>;

    Json();
    Json(std::nullptr_t);
    Json(bool value);
    Json(std::int64_t value);
    template <std::integral T>
    Json(T value) : Json(static_cast<std::int64_t>(value)) {}
    /// Keeps the shortest decimal that reads back as the same float: 0.1f is written as 0.1.
    Json(float value);
    Json(double value);
    Json(const char* text);
    Json(std::string_view text);
    Json(std::string text);
    template <class T>
    Json(const std::optional<T>& value) : Json(value ? Json(*value) : Json()) {}
    Json(const void*) = delete; // would otherwise turn into a boolean
    Json(const Json&);
    Json(Json&&) noexcept;
    Json& operator=(const Json&);
    Json& operator=(Json&&) noexcept;
    ~Json();

    static Json Array();
    static Json Array(Items items);
    static Json Object();
    static Json Object(Members members);

    /// Nothing when the text is malformed or nested more than 64 deep; `error` then says why. A whole number beyond
    /// 64 bits becomes a real one.
    static std::optional<Json> Parse(std::string_view text, std::string* error = nullptr);
    /// Compact text. Invalid UTF-8 is replaced, and a number that is not finite is written as null.
    std::string Dump() const;

    Kind GetKind() const { return _kind; }
    bool IsNull() const { return _kind == Kind::Null; }
    bool IsNumber() const { return _kind == Kind::Integer || _kind == Kind::Real; }
    bool IsText() const { return _kind == Kind::Text; }
    bool IsArray() const { return _kind == Kind::Array; }
    bool IsObject() const { return _kind == Kind::Object; }

    std::optional<bool> AsBool() const;
    /// Any number, without its fraction and limited to the type's range.
    std::optional<int> AsInt() const;
    std::optional<std::int64_t> AsInt64() const;
    std::optional<float> AsFloat() const;
    std::optional<double> AsDouble() const;
    std::optional<std::string> AsText() const;
    const Items& GetItems() const { return _items; }
    const Members& GetMembers() const { return _members; }

    /// Null when there is no such member.
    const Json* Find(std::string_view key) const;
    const Json& operator[](std::string_view key) const;
    /// Adds or replaces a member, turning the value into an object.
    void Set(std::string_view key, Json value);
    void Remove(std::string_view key);
    /// Appends an item, turning the value into an array.
    void Append(Json item);

    /// Numbers are equal by value, objects whatever the order of their members.
    bool operator==(const Json& other) const;

private:
    class Builder;

    Kind _kind = Kind::Null;
    std::int64_t _integer = 0;
    double _real = 0;
    std::string _text;
    Items _items;
    Members _members;
};

} // namespace Quillmere
