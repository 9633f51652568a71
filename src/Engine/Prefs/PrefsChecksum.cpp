/*
 * Computes a checksum of preference entries that depends on their content and not on the order of
 * the keys. The entries are first written as one compact text with sorted keys and float-precision
 * numbers, and that text is then hashed. A change to the text format therefore changes the sums of
 * unchanged entries.
 */
#include "Engine/Prefs/PrefsChecksum.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include <boost/json/serialize.hpp>
#include <boost/json/value.hpp>
#include <fmt/format.h>

#include "Engine/Prefs/PrefsNumbers.h"

namespace engine {
namespace {

namespace json = boost::json;

void AppendCanonical(const json::object& object, std::string& out);

void AppendCanonical(const json::value& value, std::string& out) {
    switch (value.kind()) {
        case json::kind::null:
            out += "null";
            break;
        case json::kind::bool_:
            out += value.get_bool() ? "true" : "false";
            break;
        case json::kind::int64:
            out += fmt::format("{}", value.get_int64());
            break;
        case json::kind::uint64:
            out += fmt::format("{}", value.get_uint64());
            break;
        case json::kind::double_: {
            // Beyond the float range the cast would be undefined; those numbers all read as out of range.
            double d = value.get_double();
            // Narrowing makes 0.1 and the widened float 0.10000000149011612 both come out as 0.1,
            // so a number gives the same text before and after a trip through float.
            float f = RoundsToFiniteFloat(d) ? static_cast<float>(d) : (d > 0 ? HUGE_VALF : -HUGE_VALF);
            out += fmt::format("{}", f);
            break;
        }
        case json::kind::string:
            out += json::serialize(value.get_string());
            break;
        case json::kind::array: {
            out += '[';
            bool first = true;
            for (const auto& item : value.get_array()) {
                if (!first) out += ',';
                first = false;
                AppendCanonical(item, out);
            }
            out += ']';
            break;
        }
        case json::kind::object:
            AppendCanonical(value.get_object(), out);
            break;
    }
}

void AppendCanonical(const json::object& object, std::string& out) {
    std::vector<const json::key_value_pair*> sorted;
    for (const auto& pair : object) sorted.push_back(&pair);
    // {"b":1,"a":2} is written as {"a":2,"b":1}. Sorting pointers leaves the object itself
    // untouched.
    std::sort(sorted.begin(), sorted.end(), [](const auto* a, const auto* b) { return a->key() < b->key(); });
    out += '{';
    bool first = true;
    for (const auto* pair : sorted) {
        if (!first) out += ',';
        first = false;
        out += json::serialize(pair->key());
        out += ':';
        AppendCanonical(pair->value(), out);
    }
    out += '}';
}

} // namespace

std::string PrefsChecksum(const boost::json::object& entries) {
    std::string canonical;
    AppendCanonical(entries, canonical);
    // This is 64-bit FNV-1a, which relies on unsigned multiplication wrapping modulo 2^64. Reading
    // the text as unsigned char keeps bytes above 127 from being sign-extended into the upper
    // bits.
    std::uint64_t hash = 14695981039346656037ull;
    for (unsigned char c : canonical) {
        hash ^= c;
        hash *= 1099511628211ull;
    }
    // Zero padding keeps the result at 16 digits even for a small hash.
    return fmt::format("{:016x}", hash);
}

} // namespace engine
