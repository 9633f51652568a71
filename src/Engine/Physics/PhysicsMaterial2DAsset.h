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

// A field that names a material: null for none, {"asset": "<id>"} for the one material that a
// material file gives everyone who names it, or an inline {"friction", "bounciness"} (each
// optional) for a material of the field's own. Anything else is recorded in the context and the
// field keeps its previous material. Written as null or the inline values.
template <>
struct JsonTraits<std::shared_ptr<PhysicsMaterial2D>> {
    static void Read(const boost::json::value& json, std::shared_ptr<PhysicsMaterial2D>& target, ReadContext& context);
    static boost::json::value Write(const std::shared_ptr<PhysicsMaterial2D>& value);
};

template <>
struct JsonTraits<PhysicsMaterial2DAsset> {
    static void Read(const boost::json::value& json, PhysicsMaterial2DAsset& target, ReadContext& context);
    static boost::json::value Write(const PhysicsMaterial2DAsset& value);
};

} // namespace engine
