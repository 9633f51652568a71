#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include <boost/describe/class.hpp>
#include <boost/json/value.hpp>

#include "Engine/Objects/Behaviour.h"
#include "Engine/Objects/ComponentOf.h"
#include "Engine/Reflection/Json.h"
#include "Game/Points/IPoint.h"
#include "Game/Points/PathJson.h"
#include "Game/Points/Point.h"
#include "Game/Points/WaypointsPath.h"

namespace Game {

// A waypoint path on a scene object that never becomes an entity. Nothing bakes it at run time:
// its path stays empty unless a caller fills it.
class PointView final : public engine::ComponentOf<PointView>, public IPoint {
public:
    PointView() = default;
    // A copy owns copies of the waypoints and has an empty path.
    PointView(const PointView& other);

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

    std::string_view TypeName() const override { return "PointView"; }

private:
    std::shared_ptr<std::vector<Point>> waypoints = std::make_shared<std::vector<Point>>(2);
    bool isClosed = false;
    float accuracyPath = 1.0f;
    bool enableHelpBoxForHotKey = true;
    bool enableShadowBox = true;
    std::shared_ptr<Game::WaypointsPath> _waypointsPath = std::make_shared<Game::WaypointsPath>();

    friend struct engine::JsonTraits<PointView>;

    BOOST_DESCRIBE_CLASS(PointView, (), (), (),
                         (waypoints, isClosed, accuracyPath, enableHelpBoxForHotKey, enableShadowBox))
};

} // namespace Game

namespace engine {

template <>
struct JsonTraits<Game::PointView> {
    static void Read(const boost::json::value& json, Game::PointView& target, ReadContext& context) {
        Game::detail::ReadPathCarrier(json, target, target.accuracyPath, target.waypoints, context);
    }
    static boost::json::value Write(const Game::PointView& value) {
        boost::json::object object;
        detail::WriteRecordMembers(value, object);
        return object;
    }
};

} // namespace engine
