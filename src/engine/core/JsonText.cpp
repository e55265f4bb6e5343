/*
 * Connects the JSON value to text by way of the nlohmann library. Writing copies the value into a
 * library tree, which the library then prints. Reading builds no such tree: the parser reports
 * events to Builder, which assembles the value directly on a stack of open containers, and a
 * handler that returns false ends the parse.
 */
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/core/Json.h"

namespace Quillmere {

namespace {

using Library = nlohmann::ordered_json;

// Recurses once for each level of nesting. The fallbacks only unwrap the optionals, as the kind
// has already been checked.
Library ToLibrary(const Json& value) {
    switch (value.GetKind()) {
        case Json::Kind::Null: return nullptr;
        case Json::Kind::Bool: return value.AsBool().value_or(false);
        case Json::Kind::Integer: return value.AsInt64().value_or(0);
        case Json::Kind::Real: return value.AsDouble().value_or(0);
        case Json::Kind::Text: return value.AsText().value_or("");
        case Json::Kind::Array: {
            Library array = Library::array();
            for (const Json& item : value.GetItems()) array.push_back(ToLibrary(item));
            return array;
        }
        case Json::Kind::Object: {
            // Appended directly: the library's own insertion searches all the members each time.
            Library::object_t object;
            object.reserve(value.GetMembers().size());
            for (const auto& [key, member] : value.GetMembers()) object.emplace_back(key, ToLibrary(member));
            return object;
        }
    }
    return nullptr;
}

} // namespace

/// Builds a value from the parser's events, in linear time and to a bounded depth.
class Json::Builder final : public nlohmann::json_sax<Library> {
public:
    Json root;
    std::string error;

    bool null() override { return Put({}); }
    bool boolean(bool value) override { return Put(value); }
    bool number_integer(number_integer_t value) override { return Put(value); }
    bool number_unsigned(number_unsigned_t value) override {
        // Up to 9223372036854775807 the number stays an integer; one more and it is kept as a
        // real, since the cast to signed would turn it negative.
        const bool fits = value <= static_cast<number_unsigned_t>(std::numeric_limits<std::int64_t>::max());
        return Put(fits ? Json(value) : Json(static_cast<double>(value)));
    }
    bool number_float(number_float_t value, const string_t& /*text*/) override { return Put(value); }
    bool string(string_t& text) override { return Put(std::move(text)); }
    bool binary(binary_t& /*bytes*/) override { return false; }
    bool start_object(std::size_t /*size*/) override { return Open(Object()); }
    bool start_array(std::size_t /*size*/) override { return Open(Array()); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }
    bool key(string_t& name) override {
        // Adds the member with a null in it, which the Put for its value fills in. Repeated names
        // are kept, and Find settles which one counts.
        _open.back()._members.emplace_back(std::move(name), Json());
        return true;
    }
    bool parse_error(std::size_t /*position*/, const std::string& /*token*/, const Library::exception& cause) override {
        const std::string_view message = cause.what();
        // The tag ends at the first space. Without a space `find` gives npos, and adding 1 wraps
        // to 0, which keeps the whole message.
        error = message.substr(message.find(' ') + 1); // after the library's own tag
        return false;
    }

private:
    static constexpr std::size_t kDeepest = 64;

    // Places a finished value: as the root, as the next item of the innermost array, or in the
    // member that `key` has just added. For [1,{"a":2}] the 1 goes into the array, the 2 into "a",
    // and the object follows into the array when it closes.
    bool Put(Json value) {
        if (_open.empty()) {
            root = std::move(value);
        } else if (_open.back().IsArray()) {
            _open.back()._items.push_back(std::move(value));
        } else {
            _open.back()._members.back().second = std::move(value);
        }
        return true;
    }

    bool Open(Json container) {
        _open.push_back(std::move(container));
        // 64 containers may be open at once; the 65th sets the error and stops the parser. Plain
        // values inside the deepest one do not count.
        if (_open.size() > kDeepest) error = "nested too deeply";
        return error.empty();
    }

    bool Close() {
        // Moved out before the pop destroys it. Only after the pop is the parent on top again,
        // where Put looks for it.
        Json closed = std::move(_open.back());
        _open.pop_back();
        return Put(std::move(closed));
    }

    // The containers still being filled, the outermost first. A container joins its parent only
    // when it closes, so nothing is copied on the way.
    std::vector<Json> _open;
};

std::optional<Json> Json::Parse(std::string_view text, std::string* error) {
    Builder builder;
    // The parser also fails on text left over after the value. A partly built value goes away with
    // the builder.
    if (Library::sax_parse(text, &builder)) return std::move(builder.root);
    if (error) *error = builder.error;
    return std::nullopt;
}

std::string Json::Dump() const {
    // An indent of -1 puts everything on one line, and `false` leaves characters beyond ASCII
    // unescaped. With the library's default handler, invalid UTF-8 would throw instead of being
    // replaced.
    return ToLibrary(*this).dump(-1, ' ', false, Library::error_handler_t::replace);
}

} // namespace Quillmere
