#pragma once

#include <cmath>
#include <memory>
#include <vector>

#include <boost/json/value.hpp>
#include <fmt/format.h>

#include "Engine/Core/Log.h"
#include "Engine/Reflection/Json.h"
#include "Game/Points/Point.h"

namespace Game::detail {

// Reads an authored path carrier (its described members), then refuses a sampling step that is
// not greater than 0: the step keeps its previous value and the error names the field. A null
// waypoint list reads as an empty one.
template <class T>
void ReadPathCarrier(const boost::json::value& json, T& target, float& accuracyPath,
                     std::shared_ptr<std::vector<Point>>& waypoints, engine::ReadContext& context) {
    const auto* object = json.if_object();
    if (!object) return engine::detail::ExpectedKind(context, "an object", json);
    const float previousStep = accuracyPath;
    engine::detail::ReadRecordMembers(*object, target, context);
    if (context.ReportsUnknown()) {
        for (const auto& entry : *object)
            if (!engine::detail::RecordHasMember<T>(entry.key())) context.Unknown(entry.key());
    }
    if (!(accuracyPath > 0.0f)) {
        engine::JsonFieldScope scope(context, "accuracyPath");
        context.Fail(fmt::format("must be greater than 0, not {}; keeps {}", accuracyPath, previousStep));
        accuracyPath = previousStep;
    }
    if (!waypoints) waypoints = std::make_shared<std::vector<Point>>();
}

} // namespace Game::detail
