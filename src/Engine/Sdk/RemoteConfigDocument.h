#pragma once

#include <string>
#include <string_view>

#include <boost/json/object.hpp>

#include "Engine/Sdk/SdkSettings.h"

namespace engine {

// A fetched remote configuration: where it came from and its entries by key.
class RemoteConfigDocument {
public:
    RemoteConfigDocument() = default;
    // `source` names the document in messages about its entries.
    RemoteConfigDocument(RemoteConfigOrigin origin, boost::json::object entries, std::string source);

    RemoteConfigOrigin Origin() const { return _origin; }
    const boost::json::object& Entries() const { return _entries; }

    // The entry as JSON text: an object, array, number or bool entry as written; a string entry
    // when it holds JSON text. A missing entry gives `defaultValue`, and so does a string that is
    // not JSON, with an error naming the document and the key.
    std::string GetJson(std::string_view key, std::string_view defaultValue) const;

private:
    RemoteConfigOrigin _origin = RemoteConfigOrigin::Defaults;
    boost::json::object _entries;
    std::string _source;
};

} // namespace engine
