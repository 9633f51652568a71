/*
 * Reads one member of a JSON object into a caller's variable and reports what is wrong with it.
 * Number and Finite both go through CheckedNumber and differ in the accept test and the message
 * they hand it. Success is judged by whether the context's error list grew during the read, so
 * problems recorded earlier do not count against the member at hand.
 */
#include "Engine/Animation/ContentFields.h"

#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "Engine/Reflection/Json.h"

namespace engine::content_fields {

const boost::json::object* Object(const boost::json::value& json, ReadContext& context) {
    const auto* object = json.if_object();
    if (!object) context.Fail(fmt::format("expected an object, got {}", detail::JsonKindName(json)));
    return object;
}

bool Name(const boost::json::object& object, std::string_view key, std::string& target, ReadContext& context) {
    const auto* found = object.if_contains(key);
    JsonFieldScope scope(context, key);
    if (!found) {
        context.Fail("is missing");
        return false;
    }
    const auto* text = found->if_string();
    if (!text || text->empty()) {
        context.Fail(fmt::format("expected a non-empty name, got {}", detail::JsonKindName(*found)));
        return false;
    }
    target.assign(text->data(), text->size());
    return true;
}

namespace {

// Reads a float member; `bad` names what is wrong with a number it rejects.
template <class Accept>
bool CheckedNumber(const boost::json::object& object, std::string_view key, float& target, bool required,
                   ReadContext& context, Accept accept, std::string_view bad) {
    const auto* found = object.if_contains(key);
    JsonFieldScope scope(context, key);
    if (!found) {
        if (required) context.Fail("is missing");
        // An absent optional member counts as success and leaves the target at the caller's
        // default.
        return !required;
    }
    const std::size_t before = context.errors.size();
    // Starts as NaN so that a read which leaves the value untouched and reports nothing is still
    // rejected by the isfinite test below.
    float value = std::numeric_limits<float>::quiet_NaN();
    engine::Read(*found, value, context);
    if (context.errors.size() != before) return false;
    if (!std::isfinite(value) || !accept(value)) {
        context.Fail(std::string(bad));
        return false;
    }
    target = value;
    return true;
}

} // namespace

bool Number(const boost::json::object& object, std::string_view key, float& target, bool required, float minimum,
            ReadContext& context) {
    // The minimum itself is accepted: with a minimum of 0, 0 passes and -0.1 is reported.
    return CheckedNumber(object, key, target, required, context, [minimum](float v) { return v >= minimum; },
                         fmt::format("must be a finite number of at least {}", minimum));
}

bool Finite(const boost::json::object& object, std::string_view key, float& target, bool required, ReadContext& context) {
    return CheckedNumber(object, key, target, required, context, [](float) { return true; }, "must be a finite number");
}

bool Flag(const boost::json::object& object, std::string_view key, bool& target, ReadContext& context) {
    const auto* found = object.if_contains(key);
    if (!found) return true;
    JsonFieldScope scope(context, key);
    const std::size_t before = context.errors.size();
    // Read into a copy, so a failed read cannot leave a half-changed flag in the target.
    bool value = target;
    engine::Read(*found, value, context);
    if (context.errors.size() != before) return false;
    target = value;
    return true;
}

} // namespace engine::content_fields
