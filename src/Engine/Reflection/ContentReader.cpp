/*
 * Reads JSON values into plain C++ variables and reports what does not fit through the shared
 * _context. The overloads taking a single value do the checking; those taking an object and a key
 * wrap them in a lambda and leave the lookup to Member. A value reader assigns its target after
 * its checks have passed, so on a false result the target keeps what it held before.
 */
#include "Engine/Reflection/ContentReader.h"

#include <cmath>

namespace engine {

// high is inclusive, and low is too unless aboveLow is set. With low 0, the value 0 passes
// normally but fails with aboveLow. NaN and infinities are refused whatever the bounds.
bool NumberRange::Accepts(double value) const {
    if (!std::isfinite(value) || value > high) return false;
    return aboveLow ? value > low : value >= low;
}

// A bound at the limit of float counts as not set and is left out of the text. The strict case is
// tested before the plain lower bound, which would otherwise claim that low itself is allowed.
std::string NumberRange::Describe() const {
    const bool lowSet = low > -std::numeric_limits<float>::max();
    const bool highSet = high < std::numeric_limits<float>::max();
    if (lowSet && highSet) return fmt::format("must be a finite number from {} to {}", low, high);
    if (lowSet && aboveLow) return fmt::format("must be a finite number above {}", low);
    if (lowSet) return fmt::format("must be a finite number of at least {}", low);
    if (highSet) return fmt::format("must be a finite number of at most {}", high);
    return "must be a finite number";
}

// The scope is a named local so that it is still alive while Fail runs.
void ContentReader::FailAt(std::string_view member, std::string message) {
    JsonFieldScope scope(_context, member);
    Fail(std::move(message));
}

// The result is what the reader should return for an absent member: true for an optional one, with
// no error, and false for any other after reporting it.
bool ContentReader::Missing(Presence presence) {
    if (presence == Presence::Optional) return true;
    Fail("is missing");
    return false;
}

// Null means the mismatch has been reported, so the caller can just stop. Otherwise the pointer
// refers into `json` and lives no longer than it does.
const boost::json::object* ContentReader::Object(const boost::json::value& json) {
    const auto* object = json.if_object();
    if (!object) detail::ExpectedKind(_context, "an object", json);
    return object;
}

const boost::json::array* ContentReader::List(const boost::json::value& json, std::size_t length) {
    const auto* list = json.if_array();
    if (!list) {
        detail::ExpectedKind(_context, "an array", json);
        return nullptr;
    }
    // The largest size_t stands for any length. With length 2, an array of three fails with
    // "expected 2 elements, got 3".
    if (length != std::numeric_limits<std::size_t>::max() && list->size() != length) {
        Fail(fmt::format("expected {} elements, got {}", length, list->size()));
        return nullptr;
    }
    return list;
}

bool ContentReader::Number(const boost::json::value& json, float& target, NumberRange range) {
    // ReadFloating reports its own errors into the context, so a grown error count means failure
    // even if a value came back.
    const std::size_t before = _context.errors.size();
    const auto value = detail::ReadFloating(json, false, _context);
    if (_context.errors.size() != before || !value) return false;
    // The range is tested before the cast to float, so rounding in that cast cannot bring a value
    // that is too large back within the limit. For 2 in a range from 0 to 1 the message reads "2
    // must be a finite number from 0 to 1".
    if (!range.Accepts(*value)) {
        Fail(fmt::format("{} {}", *value, range.Describe()));
        return false;
    }
    target = static_cast<float>(*value);
    return true;
}

bool ContentReader::Whole(const boost::json::value& json, int& target, int low, int high) {
    const std::size_t before = _context.errors.size();
    // The bounds are handed to ReadSigned and not tested again here; the cast to int below relies
    // on them.
    const auto value = detail::ReadSigned(json, low, high, _context);
    if (_context.errors.size() != before || !value) return false;
    target = static_cast<int>(*value);
    return true;
}

// Accepts JSON booleans alone: 0, 1 and the string "true" are reported as errors.
bool ContentReader::Flag(const boost::json::value& json, bool& target) {
    if (const bool* value = json.if_bool()) {
        target = *value;
        return true;
    }
    detail::ExpectedKind(_context, "true or false", json);
    return false;
}

// An empty string is accepted here, unlike in Name.
bool ContentReader::Text(const boost::json::value& json, std::string& target) {
    if (const auto* text = json.if_string()) {
        target.assign(text->data(), text->size());
        return true;
    }
    detail::ExpectedKind(_context, "a string", json);
    return false;
}

bool ContentReader::Name(const boost::json::value& json, std::string& target) {
    const auto* text = json.if_string();
    if (text && !text->empty()) {
        target.assign(text->data(), text->size());
        return true;
    }
    // Serves both failures: text is null when the value is no string, and otherwise the string
    // must be empty.
    Fail(fmt::format("expected a non-empty name, got {}",
                     text ? std::string_view("an empty string") : detail::JsonKindName(json)));
    return false;
}

// The lambda passes a JSON value, which selects the overload above that does the checking;
// presence goes to Member. The keyed methods below follow the same pattern.
bool ContentReader::Number(const boost::json::object& object, std::string_view key, float& target, NumberRange range,
                           Presence presence) {
    return Member(
        object, key, [&](const boost::json::value& json) { return Number(json, target, range); }, presence);
}

bool ContentReader::Whole(const boost::json::object& object, std::string_view key, int& target, int low, int high,
                          Presence presence) {
    return Member(
        object, key, [&](const boost::json::value& json) { return Whole(json, target, low, high); }, presence);
}

bool ContentReader::Flag(const boost::json::object& object, std::string_view key, bool& target, Presence presence) {
    return Member(
        object, key, [&](const boost::json::value& json) { return Flag(json, target); }, presence);
}

bool ContentReader::Text(const boost::json::object& object, std::string_view key, std::string& target,
                         Presence presence) {
    return Member(
        object, key, [&](const boost::json::value& json) { return Text(json, target); }, presence);
}

bool ContentReader::Name(const boost::json::object& object, std::string_view key, std::string& target,
                         Presence presence) {
    return Member(
        object, key, [&](const boost::json::value& json) { return Name(json, target); }, presence);
}

// `known` must list each key the caller understands, optional ones included, or a valid member is
// reported. With "speed" known, a misspelt "sped" is passed to the context.
void ContentReader::Unknown(const boost::json::object& object, std::initializer_list<std::string_view> known) {
    if (!_context.ReportsUnknown()) return;
    for (const auto& member : object) {
        bool found = false;
        for (std::string_view key : known) found = found || member.key() == key;
        if (!found) _context.Unknown(member.key());
    }
}

} // namespace engine
