#pragma once

#include <memory>

#include <boost/json/value.hpp>

#include "Engine/Physics/PhysicsMaterial2D.h"
#include "Engine/Reflection/Json.h"
#include "Engine/Scenes/Assets.h"

namespace engine {

// A physics material stored as a content file (class "PhysicsMaterial2D"): every collider and
// body that names the asset shares the one material.
class PhysicsMaterial2DAsset final : public DataAsset {
public:
    PhysicsMaterial2DAsset();
    std::shared_ptr<PhysicsMaterial2D> material;
};

namespace physics_detail {

// Reads {"friction", "bounciness"} (each optional; absent members keep the given values). A value
// that is not a finite number >= 0, or a member of another name, is recorded in the context and
// leaves that value as it was.
void ReadMaterialValues(const boost::json::value& json, float& friction, float& bounciness, ReadContext& context);

} // namespace physics_detail

template <>
struct JsonTraits<PhysicsMaterial2DAsset> {
    static void Read(const boost::json::value& json, PhysicsMaterial2DAsset& target, ReadContext& context);
    static boost::json::value Write(const PhysicsMaterial2DAsset& value);
};

} // namespace engine
