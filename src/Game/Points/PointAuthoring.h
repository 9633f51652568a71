#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include <boost/describe/class.hpp>
#include <boost/json/value.hpp>

#include "Arvix/ECS/ArAuthoring.h"
#include "Ecs/Entity.h"
#include "Engine/Objects/ComponentOf.h"
#include "Engine/Reflection/Json.h"
#include "Game/Points/IPoint.h"
#include "Game/Points/PathJson.h"
#include "Game/Points/Point.h"
#include "Game/Points/WaypointsPath.h"

namespace Game {

// Converts a waypoint path: when its object becomes an entity, the waypoints are moved into world
// space, the path is baked and the entity gets a PointRef that refers to both. Meant to run once
// per object (a second run would move the waypoints again).
class PointAuthoring final : public engine::ComponentOf<PointAuthoring, Arvix::ECS::ArAuthoring<>>, public IPoint {
public:
    PointAuthoring() = default;
    // A copy owns copies of the waypoints, has an empty path and has not converted.
    PointAuthoring(const PointAuthoring& other);

    // Fewer than two waypoints: nothing happens. A path that cannot be baked (a sampling step not
    // greater than 0, a segment needing too many samples) is logged and left unconverted.
    void Setup(ecs::Entity& entity) override;

    const std::shared_ptr<std::vector<Point>>& Waypoints() const override { return waypoints; }
    void SetWaypoints(std::shared_ptr<std::vector<Point>> value) override;
    const std::shared_ptr<Game::WaypointsPath>& WaypointsPath() const override { return _waypointsPath; }
    void SetWaypointsPath(std::shared_ptr<Game::WaypointsPath> value) override;
    bool IsClosed() const override { return isClosed; }
    void SetIsClosed(bool value) override { isClosed = value; }
    float AccuracyPath() const override { return accuracyPath; }
    void SetAccuracyPath(float value) override { accuracyPath = value; }
    // Level-editor aids; no effect at run time.
    bool EnableHelpBoxForHotKey() const { return enableHelpBoxForHotKey; }
    bool EnableShadowBox() const { return enableShadowBox; }

    // The entity given to Setup; the null entity until a path was converted.
    ecs::Entity Entity() const { return _entity; }

    std::string_view TypeName() const override { return "PointAuthoring"; }

private:
    std::shared_ptr<std::vector<Point>> waypoints = std::make_shared<std::vector<Point>>(1);
    bool isClosed = false;
    float accuracyPath = 1.0f;
    bool enableHelpBoxForHotKey = true;
    bool enableShadowBox = true;
    std::shared_ptr<Game::WaypointsPath> _waypointsPath = std::make_shared<Game::WaypointsPath>();
    ecs::Entity _entity{};

    friend struct engine::JsonTraits<PointAuthoring>;

    BOOST_DESCRIBE_CLASS(PointAuthoring, (), (), (),
                         (waypoints, isClosed, accuracyPath, enableHelpBoxForHotKey, enableShadowBox))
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
