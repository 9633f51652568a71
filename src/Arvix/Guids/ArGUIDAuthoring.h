#pragma once

#include <optional>
#include <string>
#include <utility>

#include <boost/describe/class.hpp>

#include "Arvix/ECS/IArAuthoring.h"
#include "Arvix/Guids/ArGuidMonoBehaviour.h"
#include "Ecs/Entity.h"

namespace Arvix::Guids {

// A converter that carries a persistent identifier (checkpoints, pickups, trigger receivers).
class ArGUIDAuthoring : public ArGuidMonoBehaviour, public virtual ECS::IArAuthoring {
public:
    void Setup(ecs::Entity& entity) override = 0;
    // A label and a value to show for the object; none in the base.
    virtual std::optional<std::pair<std::string, std::string>> DebugInfo() { return std::nullopt; }

protected:
    ArGUIDAuthoring() = default;

    BOOST_DESCRIBE_CLASS(ArGUIDAuthoring, (ArGuidMonoBehaviour), (), (), ())
};

} // namespace Arvix::Guids
