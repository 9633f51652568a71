#pragma once

#include <string>

#include <boost/json/object.hpp>

namespace engine {

// The integrity check of a prefs file: FNV-1a 64 over a canonical form of the entries object
// (keys sorted, numbers as the floats they stand for), as 16 lower-case hex digits.
// Numbers are canonicalised as floats because Boost.JSON may read a double back one ulp off,
// while every float the store writes survives that exactly.
std::string PrefsChecksum(const boost::json::object& entries);

} // namespace engine
