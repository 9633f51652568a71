#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <boost/describe/class.hpp>

#include "Arvix/Core/Guid.h"
#include "Engine/Core/NotCopied.h"
#include "Engine/Objects/Behaviour.h"

namespace Arvix::Guids {

// Gives its scene object a persistent identifier, stored with the scene as 16 bytes, and registers
// it with ArGuidManager when the object is created (so an object that starts inactive is unknown
// until it is activated). A copy keeps the stored bytes; when it registers while the original
// holds the identifier, it takes a fresh one.
class ArGuidMonoBehaviour : public engine::Behaviour {
public:
    // The working value; rebuilt from the stored bytes first when it is empty.
    Core::Guid GetGuid();
    // GetGuid() as 36-character lowercase text.
    std::string GUID() { return GetGuid().ToString(); }
    // The working value is set (the stored bytes are not consulted).
    bool IsGuidAssigned() const { return !guid.IsEmpty(); }

    // Serialisation steps: the stored bytes follow the working value before saving, and the
    // working value follows valid stored bytes after loading.
    void OnBeforeSerialize();
    void OnAfterDeserialize();

    // Working value; empty until assigned, and in a copy until it registers.
    engine::NotCopied<Core::Guid> guid;
    // Stored form; anything but 16 bytes means that no identifier is stored.
    std::vector<std::uint8_t> serializedGuid;

protected:
    ArGuidMonoBehaviour() = default;

    void OnCreate() override;
    void OnDestroy() override;

private:
    void CreateGuid();

    BOOST_DESCRIBE_CLASS(ArGuidMonoBehaviour, (), (serializedGuid), (), ())
};

} // namespace Arvix::Guids
