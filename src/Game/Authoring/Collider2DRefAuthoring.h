/*
 * Declares a converter around one optional collider reference, which Setup reads at conversion; a
 * later SetCollider2D does not reach a record already written.
 */
#pragma once

#include <string_view>

#include <boost/describe/class.hpp>

#include "Arvix/ECS/ArAuthoring.h"
#include "Ecs/Entity.h"
#include "Engine/Objects/ComponentOf.h"
#include "Engine/Objects/Ref.h"
#include "Engine/Physics/Collider2D.h"
#include "Engine/Scenes/RefJson.h"
#include "Game/Authoring/RemapPrivateRefs.h"

namespace Game {

// Writes Collider2DRef with the assigned collider, or with the object's own first collider.
class Collider2DRefAuthoring final : public engine::ComponentOf<Collider2DRefAuthoring, Arvix::ECS::ArAuthoring<>> {
public:
    void Setup(ecs::Entity& entity) override;
    void RemapRefs(const engine::RefRemap& remap) override {
        // The base pass runs first, then the private reference gets a pass of its own.
        ComponentOf::RemapRefs(remap);
        detail::RemapPrivateRefs(*this, remap);
    }

    void SetCollider2D(engine::Collider2D* value) { _collider2D = value; }
    std::string_view TypeName() const override { return "Collider2DRefAuthoring"; }

private:
    engine::Ref<engine::Collider2D> _collider2D;

    // The lists are bases, public, protected and private members, so a new private field belongs
    // in the last one.
    BOOST_DESCRIBE_CLASS(Collider2DRefAuthoring, (), (), (), (_collider2D))
};

} // namespace Game
