#pragma once

#include <string>

#include <boost/describe/class.hpp>

namespace Arvix::Types {

// A database record that names one identifier: its edited name and its GUID text. Derived records
// add their payload. Content stores the two as "_name" and "_id".
class ArTypeContainer {
public:
    virtual ~ArTypeContainer() = default;

    const std::string& Name_() const { return _name; }
    const std::string& Id_() const { return _id; }

    // Before the record is saved: a record without an id receives a fresh one, so every saved
    // record has an id and keeps it afterwards.
    void OnBeforeSerialize();
    void OnAfterDeserialize() {}

protected:
    ArTypeContainer() = default;
    ArTypeContainer(std::string name, std::string id) : _name(std::move(name)), _id(std::move(id)) {}
    ArTypeContainer(const ArTypeContainer&) = default;
    ArTypeContainer(ArTypeContainer&&) = default;
    ArTypeContainer& operator=(const ArTypeContainer&) = default;
    ArTypeContainer& operator=(ArTypeContainer&&) = default;

    std::string _name;
    std::string _id;

    BOOST_DESCRIBE_CLASS(ArTypeContainer, (), (), (_name, _id), ())
};

} // namespace Arvix::Types
