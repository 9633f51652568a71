#pragma once

#include <string_view>

#include <boost/describe/class.hpp>

#include "Arvix/ECS/ArAuthoring.h"
#include "Ecs/Entity.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Objects/ComponentOf.h"
#include "Engine/Objects/Ref.h"
#include "Engine/Physics/Rigidbody2D.h"
#include "Engine/Scenes/RefJson.h"
#include "Game/Authoring/RemapPrivateRefs.h"

namespace Game {

// Writes Rigidbody2DRef and snapshots the body's defaults; optionally overrides its centre of mass.
// With limitRotation the body's raw rotation (degrees, no wrapping) is kept within
// [minRotationAngle, maxRotationAngle] every physics step while the object exists, entity or not.
class Rigidbody2DAuthoring final : public engine::ComponentOf<Rigidbody2DAuthoring, Arvix::ECS::ArAuthoring<>> {
public:
    void Setup(ecs::Entity& entity) override;
    void RemapRefs(const engine::RefRemap& remap) override {
        ComponentOf::RemapRefs(remap);
        detail::RemapPrivateRefs(*this, remap);
    }

    void SetRigidbody2D(engine::Rigidbody2D* value) { _rigidbody2D = value; }
    void SetCenterOfMassOverride(bool enabled, engine::Vector2 local) {
        _overrideCenterOfMass = enabled;
        _centerOfMass = local;
    }
    void SetRotationLimit(bool enabled, float minDegrees, float maxDegrees) {
        limitRotation = enabled;
        minRotationAngle = minDegrees;
        maxRotationAngle = maxDegrees;
    }
    std::string_view TypeName() const override { return "Rigidbody2DAuthoring"; }

protected:
    void OnStep() override;

private:
    engine::Ref<engine::Rigidbody2D> _rigidbody2D;
    bool _overrideCenterOfMass = false;
    engine::Vector2 _centerOfMass;
    bool limitRotation = false;
    float minRotationAngle = 0.0f;
    float maxRotationAngle = 0.0f;

    BOOST_DESCRIBE_CLASS(Rigidbody2DAuthoring, (), (), (),
                         (_rigidbody2D, _overrideCenterOfMass, _centerOfMass, limitRotation, minRotationAngle,
                          maxRotationAngle))
};

} // namespace Game
