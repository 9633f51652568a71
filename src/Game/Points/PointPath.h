#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include <boost/describe/class.hpp>

#include "Engine/Core/NotCopied.h"
#include "Game/Points/IPoint.h"
#include "Game/Points/Point.h"
#include "Game/Points/WaypointsPath.h"

namespace Game {

// The authored fields of a waypoint path and their IPoint access, shared by the components that
// carry one. A copy owns copies of the waypoints and has an empty path.
class PointPath : public IPoint {
public:
    const std::shared_ptr<std::vector<Point>>& Waypoints() const override { return waypoints; }
    void SetWaypoints(std::shared_ptr<std::vector<Point>> value) override;
    const std::shared_ptr<Game::WaypointsPath>& WaypointsPath() const override { return _baked.path; }
    void SetWaypointsPath(std::shared_ptr<Game::WaypointsPath> value) override;
    bool IsClosed() const override { return isClosed; }
    void SetIsClosed(bool value) override { isClosed = value; }
    float AccuracyPath() const override { return accuracyPath; }
    void SetAccuracyPath(float value) override { accuracyPath = value; }
    // Level-editor aids; no effect at run time.
    bool EnableHelpBoxForHotKey() const { return enableHelpBoxForHotKey; }
    bool EnableShadowBox() const { return enableShadowBox; }

protected:
    explicit PointPath(std::size_t initialWaypoints)
        : waypoints(std::make_shared<std::vector<Point>>(initialWaypoints)) {}

    engine::DeepCopied<std::vector<Point>> waypoints;
    bool isClosed = false;
    float accuracyPath = 1.0f;
    bool enableHelpBoxForHotKey = true;
    bool enableShadowBox = true;
    // Baked from the waypoints at conversion.
    struct Baked {
        std::shared_ptr<Game::WaypointsPath> path = std::make_shared<Game::WaypointsPath>();
    };
    engine::NotCopied<Baked> _baked;

    BOOST_DESCRIBE_CLASS(PointPath, (), (), (),
                         (waypoints, isClosed, accuracyPath, enableHelpBoxForHotKey, enableShadowBox))
};

} // namespace Game
