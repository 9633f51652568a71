#pragma once

#include <string_view>

#include <boost/describe/class.hpp>
#include <boost/json/value.hpp>

#include "Arvix/ECS/ArAuthoring.h"
#include "Ecs/Entity.h"
#include "Engine/Objects/ComponentOf.h"
#include "Engine/Reflection/Json.h"
#include "Game/Points/PathJson.h"
#include "Game/Points/PointPath.h"

namespace Game {

// Converts a waypoint path: when its object becomes an entity, the waypoints are moved into world
// space, the path is baked and the entity gets a PointRef that refers to both. Meant to run once
// per object (a second run would move the waypoints again).
class PointAuthoring final : public engine::ComponentOf<PointAuthoring, Arvix::ECS::ArAuthoring<>>, public PointPath {
public:
    PointAuthoring() : PointPath(1) {}

    // Fewer than two waypoints: nothing happens. A path that cannot be baked (a sampling step not
    // greater than 0, a segment needing too many samples) is logged and left unconverted.
    void Setup(ecs::Entity& entity) override;

    // The entity given to Setup; the null entity until a path was converted.
    ecs::Entity Entity() const { return _entity; }

    std::string_view TypeName() const override { return "PointAuthoring"; }

private:
    // A copy has not converted.
    engine::NotCopied<ecs::Entity> _entity;

    friend struct engine::JsonTraits<PointAuthoring>;

    BOOST_DESCRIBE_CLASS(PointAuthoring, (PointPath), (), (), ())
};

} // namespace Game

namespace engine {

template <>
struct JsonTraits<Game::PointAuthoring> {
    static void Read(const boost::json::value& json, Game::PointAuthoring& target, ReadContext& context) {
        Game::detail::ReadPathCarrier(json, target, target.accuracyPath, target.waypoints, context);
    }
    static boost::json::value Write(const Game::PointAuthoring& value) {
        boost::json::object object;
        detail::WriteRecordMembers(value, object);
        return object;
    }
};

} // namespace engine
