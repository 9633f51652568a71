/*
 * Conversion first prepares the two effect objects, then writes the Bullet component from the
 * configured values. The two effects part ways here: one leaves the bullet's hierarchy, the other
 * stays referenced by the component. Remapping keeps both handles within a copied hierarchy.
 */
#pragma once

#include <string_view>

#include <boost/describe/class.hpp>

#include "Arvix/ECS/ArAuthoring.h"
#include "Ecs/Entity.h"
#include "Ecs/World.h"
#include "Engine/Objects/ComponentOf.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Objects/Ref.h"
#include "Engine/Objects/Transform.h"
#include "Engine/Scenes/RefJson.h"
#include "Game/Authoring/RemapPrivateRefs.h"
#include "Game/Components/Bullet.h"

namespace Game {

// Writes an unaimed bullet. The muzzle effect is detached so it stays where the bullet was
// created; the hit effect waits, inactive, for the hit.
class BulletAuthoring final : public engine::ComponentOf<BulletAuthoring, Arvix::ECS::ArAuthoring<>> {
public:
    void Setup(ecs::Entity& entity) override {
        // With a null parent the effect no longer moves with the bullet. An unset handle is
        // skipped.
        if (engine::GameObject* muzzle = bulletSpawnVFX.get()) muzzle->transform()->SetParent(nullptr, true);
        if (engine::GameObject* hit = bulletCollisionVFX.get()) hit->SetActive(false);
        // The effects above are handled even when no world is found. The zero direction means that
        // Speed alone does not yet say where the bullet goes.
        if (ecs::World* world = ecs::World::Find(entity.WorldId))
            world->Replace<Bullet>(entity, Bullet{.Direction = engine::Vector2{0.0f, 0.0f},
                                                  .Speed = speed,
                                                  .UseGravity = useGravity,
                                                  .AutoDestroyCooldown = autoDestroyCooldown,
                                                  .BulletCollisionVFX = bulletCollisionVFX});
    }
    void RemapRefs(const engine::RefRemap& remap) override {
        ComponentOf::RemapRefs(remap);
        detail::RemapPrivateRefs(*this, remap);
    }
    std::string_view TypeName() const override { return "BulletAuthoring"; }

private:
    float speed = 0.0f;
    bool useGravity = false;
    // Seconds.
    float autoDestroyCooldown = 0.0f;
    // Used only while converting and not passed to the component, unlike bulletCollisionVFX.
    engine::Ref<engine::GameObject> bulletSpawnVFX;
    engine::Ref<engine::GameObject> bulletCollisionVFX;

    BOOST_DESCRIBE_CLASS(BulletAuthoring, (), (), (),
                         (speed, useGravity, autoDestroyCooldown, bulletSpawnVFX, bulletCollisionVFX))
};

} // namespace Game
