#pragma once

#include <string>
#include <string_view>

#include <boost/json/object.hpp>
#include <boost/json/value.hpp>

#include "Engine/Reflection/ReadContext.h"

// Checked reads of the members of animation content files. Each records a problem at the
// member's JSON path and returns false; the target is written only when the value is good.
namespace engine::content_fields {

// The value as an object, or a problem "expected an object".
const boost::json::object* Object(const boost::json::value& json, ReadContext& context);
// A required non-empty string.
bool Name(const boost::json::object& object, std::string_view key, std::string& target, ReadContext& context);
// A finite number not below `minimum`; absent is fine unless `required`.
bool Number(const boost::json::object& object, std::string_view key, float& target, bool required, float minimum,
            ReadContext& context);
// A finite number of any sign; absent is fine unless `required`.
bool Finite(const boost::json::object& object, std::string_view key, float& target, bool required, ReadContext& context);
// true or false; absent is fine.
bool Flag(const boost::json::object& object, std::string_view key, bool& target, ReadContext& context);

} // namespace engine::content_fields
