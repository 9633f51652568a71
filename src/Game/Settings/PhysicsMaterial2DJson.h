#pragma once

#include <memory>

#include <boost/json/value.hpp>

#include "Engine/Physics/PhysicsMaterial2D.h"
#include "Engine/Reflection/Json.h"

namespace engine {

// A physics material given inline in a settings asset: {"name": text, "friction": number,
// "bounciness": number}, each optional (defaults: friction 0.4, bounciness 0), or null for none.
// Each read makes a new material; one with a value that is not finite and at least 0 is an error
// and the field keeps its previous material.
template <>
struct JsonTraits<std::shared_ptr<PhysicsMaterial2D>> {
    static void Read(const boost::json::value& json, std::shared_ptr<PhysicsMaterial2D>& target,
                     ReadContext& context);
    static boost::json::value Write(const std::shared_ptr<PhysicsMaterial2D>& value);
};

} // namespace engine
