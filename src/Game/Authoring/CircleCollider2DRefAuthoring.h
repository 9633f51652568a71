/*
 * The assigned circle is kept as a handle until conversion, and remapping redirects it when a
 * hierarchy is copied.
 */
#pragma once

#include <string_view>

#include <boost/describe/class.hpp>

#include "Arvix/ECS/ArAuthoring.h"
#include "Ecs/Entity.h"
#include "Engine/Objects/ComponentOf.h"
#include "Engine/Objects/Ref.h"
#include "Engine/Physics/CircleCollider2D.h"
#include "Engine/Scenes/RefJson.h"
#include "Game/Authoring/RemapPrivateRefs.h"

namespace Game {

// Writes CircleCollider2DRef and then Collider2DRef with the assigned circle (no lookup when empty).
class CircleCollider2DRefAuthoring final
    : public engine::ComponentOf<CircleCollider2DRefAuthoring, Arvix::ECS::ArAuthoring<>> {
public:
    void Setup(ecs::Entity& entity) override;
    // Must run on a copy before its Setup, because both components take the handle as it stands at
    // conversion.
    void RemapRefs(const engine::RefRemap& remap) override {
        ComponentOf::RemapRefs(remap);
        detail::RemapPrivateRefs(*this, remap);
    }

    // Takes a plain pointer and keeps it as a Ref; call it before conversion.
    void Set(engine::CircleCollider2D* value) { circleCollider2D = value; }
    std::string_view TypeName() const override { return "CircleCollider2DRefAuthoring"; }

private:
    engine::Ref<engine::CircleCollider2D> circleCollider2D;

    BOOST_DESCRIBE_CLASS(CircleCollider2DRefAuthoring, (), (), (), (circleCollider2D))
};

} // namespace Game
