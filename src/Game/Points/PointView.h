#pragma once

#include <string_view>

#include <boost/describe/class.hpp>
#include <boost/json/value.hpp>

#include "Engine/Objects/ComponentOf.h"
#include "Engine/Reflection/Json.h"
#include "Game/Points/PathJson.h"
#include "Game/Points/PointPath.h"

namespace Game {

// A waypoint path on a scene object that never becomes an entity. Nothing bakes it at run time:
// its path stays empty unless a caller fills it.
class PointView final : public engine::ComponentOf<PointView>, public PointPath {
public:
    PointView() : PointPath(2) {}

    std::string_view TypeName() const override { return "PointView"; }

private:
    friend struct engine::JsonTraits<PointView>;

    BOOST_DESCRIBE_CLASS(PointView, (PointPath), (), (), ())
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
