#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <string>
#include <typeinfo>
#include <utility>

#include <boost/json/value.hpp>

#include "Engine/Reflection/Json.h"

namespace Arvix::Types {

class ArTypeContainer;

// A typed identifier: a GUID text that never changes once created, and a readable path for display.
// Kinds derive from it and add nothing but their type.
//
// Two comparisons exist on purpose. operator== compares ids only, across kinds, and is what the
// services use to match events, screens and tags. Equals and GetHashCode are what keyed containers
// use (ArTypeHash, ArTypeEquals): Equals also requires the same kind.
class ArType {
public:
    virtual ~ArType() = default;

    const std::string& Id_() const { return id; }
    const std::string& Name_() const { return name; }
    // No identifier set: the id is empty or white space only.
    bool IsNone() const;

    // Clears the id; the name stays. Afterwards IsNone is true.
    virtual void Reset();

    // Takes the record's id and name; returns this identifier as a T, or null when it is not one.
    template <class T>
    T* FromContainer(const ArTypeContainer& container);

    // Same kind and same id. False for null.
    bool Equals(const ArType* other) const;
    bool Equals(const ArType& other) const { return Equals(&other); }
    // 0 for a blank id, else the hash of the id text (consistent with ordinal id equality).
    std::size_t GetHashCode() const;
    const std::string& ToString() const { return name; }

    friend bool operator==(const ArType& a, const ArType& b) { return a.id == b.id; }

protected:
    // A fresh random id and the name "None".
    ArType();
    ArType(std::string id_, std::string name_) : name(std::move(name_)), id(std::move(id_)) {}
    ArType(const ArType&) = default;
    ArType(ArType&&) = default;
    ArType& operator=(const ArType&) = default;
    ArType& operator=(ArType&&) = default;

    // Id equality regardless of kind.
    bool SameId(const ArType& other) const { return id == other.id; }

    std::string name;
    std::string id;

    template <class, class>
    friend struct engine::JsonTraits;
};

// For containers keyed by identifiers: hash and equality of the object form (kind and id).
struct ArTypeHash {
    std::size_t operator()(const ArType& value) const { return value.GetHashCode(); }
};
struct ArTypeEquals {
    bool operator()(const ArType& a, const ArType& b) const { return a.Equals(b); }
};

} // namespace Arvix::Types

#include "Arvix/Types/ArTypeContainer.h"

namespace Arvix::Types {

template <class T>
T* ArType::FromContainer(const ArTypeContainer& container) {
    id = container.Id_();
    name = container.Name_();
    return dynamic_cast<T*>(this);
}

} // namespace Arvix::Types

namespace Arvix::Types::detail {
// Reads the members given into `id` and `name`; false, with the problem recorded, when the value
// cannot be an identifier.
bool ReadIdentifier(const boost::json::value& json, std::string& id, std::string& name, engine::ReadContext& context);
boost::json::value WriteIdentifier(const std::string& id, const std::string& name);
} // namespace Arvix::Types::detail

template <std::derived_from<Arvix::Types::ArType> T>
struct std::hash<T> {
    std::size_t operator()(const T& value) const noexcept { return value.GetHashCode(); }
};

namespace engine {

// An identifier in content: {"id": "<guid>", "name": "Group/Item"}, either member optional. A blank
// id means none; any other id must be GUID text. A wrong member is reported and the identifier
// keeps what it held, whole.
template <class T>
struct JsonTraits<T, std::enable_if_t<std::is_base_of_v<Arvix::Types::ArType, T>>> {
    static void Read(const boost::json::value& json, T& target, ReadContext& context) {
        std::string id = target.id;
        std::string name = target.name;
        if (!Arvix::Types::detail::ReadIdentifier(json, id, name, context)) return;
        target.id = std::move(id);
        target.name = std::move(name);
    }
    static boost::json::value Write(const T& value) {
        return Arvix::Types::detail::WriteIdentifier(value.id, value.name);
    }
};

} // namespace engine
