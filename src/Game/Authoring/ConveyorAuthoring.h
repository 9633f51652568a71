#pragma once

#include <string_view>

#include <boost/describe/class.hpp>

#include "Arvix/ECS/ArAuthoring.h"
#include "Ecs/Entity.h"
#include "Engine/Objects/Component.h"
#include "Engine/Objects/ComponentOf.h"
#include "Engine/Objects/Ref.h"
#include "Engine/Physics/PolygonCollider2D.h"
#include "Engine/Scenes/RefJson.h"
#include "Game/Enums/ConveyorType.h"
#include "Engine/Audio/EventReference.h"
#include "Game/Points/IPoint.h"

namespace Game {

// Copies the conveyor's settings. The path it carries bodies along is the entity's own PointRef;
// the collider and path accessors serve editor tooling only.
class ConveyorAuthoring final : public engine::ComponentOf<ConveyorAuthoring, Arvix::ECS::ArAuthoring<>> {
public:
    void Setup(ecs::Entity& entity) override;

    float AccuracyPath() const { return accuracyPath; }
    // The assigned collider, else the object's own polygon collider (then remembered).
    engine::PolygonCollider2D* Collider2D();
    // The assigned path component, else the object's first IPoint component (then remembered).
    IPoint* PointView();
    std::string_view TypeName() const override { return "ConveyorAuthoring"; }

    ConveyorType type{};
    float maxVelocity = 0.0f;
    float effectCooldown = 0.0f;
    float upMultiplierVelocity = 0.0f;
    float downMultiplierVelocity = 0.0f;
    bool oneDirection = false;
    bool checkBottomCollision = false;
    bool checkGround = false;
    bool disableControl = true;
    // World units per curve sample.
    float accuracyPath = 0.5f;
    engine::EventReference playerShoutSoundEvent;
    engine::Ref<engine::PolygonCollider2D> collider2D_;
    // A component that implements IPoint.
    engine::Ref<engine::Component> pointView_;

    BOOST_DESCRIBE_CLASS(ConveyorAuthoring, (),
                         (type, maxVelocity, effectCooldown, upMultiplierVelocity, downMultiplierVelocity, oneDirection,
                          checkBottomCollision, checkGround, disableControl, accuracyPath, playerShoutSoundEvent,
                          collider2D_, pointView_),
                         (), ())
};

} // namespace Game
