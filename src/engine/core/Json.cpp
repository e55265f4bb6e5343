/*
 * Implements the JSON value as a kind plus one storage field for each sort of content, with
 * booleans sharing the integer's. The fields that a kind does not use stay at their defaults,
 * which the lookups and the comparison count on. Members sit in a list in their order, and
 * reading, replacing and comparing them all go through Find, so they agree on which of two equal
 * names counts.
 */
#include "engine/core/Json.h"

#include <algorithm>
#include <limits>

#include <fmt/core.h>

#include "engine/core/Numbers.h"

namespace Quillmere {

Json::Json() = default;
Json::Json(std::nullptr_t) {}
Json::Json(bool value) : _kind(Kind::Bool), _integer(value ? 1 : 0) {}
Json::Json(std::int64_t value) : _kind(Kind::Integer), _integer(value) {}
// Goes through the decimal text, as widening 0.1f directly would give 0.10000000149011612. If the
// text cannot be read back, the widened value is used.
Json::Json(float value) : Json(ParseReal(fmt::format("{}", value)).value_or(value)) {}
Json::Json(double value) : _kind(Kind::Real), _real(value) {}
Json::Json(const char* text) : Json(std::string(text)) {}
Json::Json(std::string_view text) : Json(std::string(text)) {}
Json::Json(std::string text) : _kind(Kind::Text), _text(std::move(text)) {}
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json& Json::operator=(Json&&) noexcept = default;
Json::~Json() = default;

Json& Json::operator=(const Json& other) {
    // The copy is complete before the old content is released.
    return *this = Json(other); // `other` may be a part of this value
}

Json Json::Array() {
    return Array({});
}

Json Json::Array(Items items) {
    Json array;
    array._kind = Kind::Array;
    array._items = std::move(items);
    return array;
}

Json Json::Object() {
    return Object({});
}

Json Json::Object(Members members) {
    Json object;
    object._kind = Kind::Object;
    object._members = std::move(members);
    return object;
}

std::optional<bool> Json::AsBool() const {
    return _kind == Kind::Bool ? std::optional(_integer != 0) : std::nullopt;
}

std::optional<int> Json::AsInt() const {
    const auto value = AsInt64();
    // Limited twice, first to 64 bits and then to int: a real 1e12 gives the largest int.
    return value ? std::optional(Saturate<int>(*value)) : std::nullopt;
}

std::optional<std::int64_t> Json::AsInt64() const {
    if (!IsNumber()) return std::nullopt;
    return _kind == Kind::Integer ? _integer : Saturate<std::int64_t>(_real);
}

std::optional<float> Json::AsFloat() const {
    constexpr double kLargest = std::numeric_limits<float>::max();
    const auto value = AsDouble();
    // Converting a double beyond float's range is undefined, hence the clamp. Infinity becomes the
    // largest float, while NaN passes through.
    return value ? std::optional(static_cast<float>(std::clamp(*value, -kLargest, kLargest))) : std::nullopt;
}

std::optional<double> Json::AsDouble() const {
    if (!IsNumber()) return std::nullopt;
    // Whole numbers beyond 2^53 may be rounded here.
    return _kind == Kind::Integer ? static_cast<double>(_integer) : _real;
}

std::optional<std::string> Json::AsText() const {
    return IsText() ? std::optional(_text) : std::nullopt;
}

const Json* Json::Find(std::string_view key) const {
    // From the end: of two members with one name, the later counts.
    const auto found = std::find_if(_members.rbegin(), _members.rend(), [&](const auto& m) { return m.first == key; });
    // The pointer leads into the member list, so adding or removing members can invalidate it. A
    // value that is not an object has no members and gives null.
    return found == _members.rend() ? nullptr : &found->second;
}

const Json& Json::operator[](std::string_view key) const {
    // One lasting null for all misses, so the returned reference stays valid and lookups can be
    // chained through absent members.
    static const Json kNull;
    const Json* member = Find(key);
    return member ? *member : kNull;
}

void Json::Set(std::string_view key, Json value) {
    // Whatever a value of another kind held is dropped.
    if (!IsObject()) *this = Object();
    // A replaced member keeps its place in the order; only a new one goes to the end.
    if (const Json* member = Find(key)) {
        *const_cast<Json*>(member) = std::move(value);
    } else {
        _members.emplace_back(key, std::move(value));
    }
}

void Json::Remove(std::string_view key) {
    // Takes out every member of that name. Removing just the last would bring an earlier duplicate
    // back into view.
    std::erase_if(_members, [&](const auto& member) { return member.first == key; });
}

void Json::Append(Json item) {
    if (!IsArray()) *this = Array();
    _items.push_back(std::move(item));
}

bool Json::operator==(const Json& other) const {
    // Lets the integer 1 equal the real 1.0. Two integers are compared below as integers, without
    // the rounding of AsDouble.
    if (_kind != other._kind) return IsNumber() && AsDouble() == other.AsDouble();
    const auto sharedByOther = [&](const auto& member) {
        const Json* counterpart = other.Find(member.first);
        return counterpart && *counterpart == member.second;
    };
    // One expression covers all kinds, since unused fields are equal by default. The sizes must
    // match because the last test only looks for this object's members in the other one.
    return _integer == other._integer && _real == other._real && _text == other._text && _items == other._items &&
           _members.size() == other._members.size() && std::ranges::all_of(_members, sharedByOther);
}

} // namespace Quillmere
