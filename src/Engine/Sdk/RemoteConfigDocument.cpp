/*
 * Holds the entries of one configuration and hands them out as JSON text, so callers get one form
 * whether a value was stored as real JSON or as a string containing JSON.
 */
#include "Engine/Sdk/RemoteConfigDocument.h"

#include <boost/json/parse.hpp>
#include <boost/json/serialize.hpp>

#include "Engine/Core/Log.h"

namespace engine {

RemoteConfigDocument::RemoteConfigDocument(RemoteConfigOrigin origin, boost::json::object entries, std::string source)
    : _origin(origin), _entries(std::move(entries)), _source(std::move(source)) {}

std::string RemoteConfigDocument::GetJson(std::string_view key, std::string_view defaultValue) const {
    const auto* entry = _entries.if_contains(key);
    // A null entry counts as missing and gives the default without an error.
    if (!entry || entry->is_null()) return std::string(defaultValue);
    if (!entry->is_string()) return boost::json::serialize(*entry);
    // For example, the string {"a":1} is returned unchanged, while the string hello is not JSON
    // and gives the default.
    const std::string_view text = entry->get_string();
    boost::system::error_code error;
    boost::json::parse(text, error);
    if (error) {
        Log::Error("{}: {}: expected JSON text ({}); the default is used", _source, key, error.message());
        return std::string(defaultValue);
    }
    return std::string(text);
}

} // namespace engine
