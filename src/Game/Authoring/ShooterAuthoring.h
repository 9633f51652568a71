#pragma once

#include <string_view>

#include <boost/describe/class.hpp>

#include "Arvix/ECS/ArAuthoring.h"
#include "Ecs/Entity.h"
#include "Engine/Core/NotCopied.h"
#include "Engine/Objects/ComponentOf.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Objects/Ref.h"
#include "Engine/Objects/Transform.h"
#include "Engine/Scenes/RefJson.h"
#include "Game/Authoring/RemapPrivateRefs.h"

namespace Game {

// Writes a stationary launcher with zero counters, and whether it fires from the start.
class ShooterAuthoring final : public engine::ComponentOf<ShooterAuthoring, Arvix::ECS::ArAuthoring<>> {
public:
    ShooterAuthoring() = default;

    void Setup(ecs::Entity& entity) override;
    void RemapRefs(const engine::RefRemap& remap) override {
        ComponentOf::RemapRefs(remap);
        detail::RemapPrivateRefs(*this, remap);
    }

    // For callbacks wired in the scene: starts (true) or stops firing. Does nothing before
    // conversion or once the entity is gone (its handle may by then name another entity's slot).
    void SetState(bool state);

    // The null handle until converted.
    ecs::Entity Entity() const { return entity_; }
    std::string_view TypeName() const override { return "ShooterAuthoring"; }

private:
    bool activeByDefault = false;
    bool burst = false;
    int burstObjCount = 0;
    // Seconds.
    float cooldownInBurst = 0.0f;
    // Seconds.
    float cooldown = 0.0f;
    // -1 is unlimited.
    int shotCount = 0;
    engine::Ref<engine::GameObject> generatePrefab;
    engine::Ref<engine::Transform> spawnTransform;
    // A copy has not converted yet.
    engine::NotCopied<ecs::Entity> entity_;

    BOOST_DESCRIBE_CLASS(ShooterAuthoring, (), (), (),
                         (activeByDefault, burst, burstObjCount, cooldownInBurst, cooldown, shotCount, generatePrefab,
                          spawnTransform))
};

} // namespace Game
