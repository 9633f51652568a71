/*
 * Lets an entity refer to a sprite renderer that may sit on another object, chosen in the scene or
 * through Set before conversion.
 */
#pragma once

#include <string_view>

#include <boost/describe/class.hpp>

#include "Arvix/ECS/ArAuthoring.h"
#include "Ecs/Entity.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/Objects/ComponentOf.h"
#include "Engine/Objects/Ref.h"
#include "Engine/Scenes/RefJson.h"
#include "Game/Authoring/RemapPrivateRefs.h"

namespace Game {

// Writes SpriteRendererRef with the assigned renderer, or with the object's own.
class SpriteRendererAuthoring final : public engine::ComponentOf<SpriteRendererAuthoring, Arvix::ECS::ArAuthoring<>> {
public:
    void Setup(ecs::Entity& entity) override;
    // The override is private, so it is passed to RemapPrivateRefs in addition to the base call.
    void RemapRefs(const engine::RefRemap& remap) override {
        ComponentOf::RemapRefs(remap);
        detail::RemapPrivateRefs(*this, remap);
    }

    // Read at the next Setup; passing null brings back the object's own renderer.
    void Set(engine::SpriteRenderer* value) { overrideSpriteRenderer = value; }
    std::string_view TypeName() const override { return "SpriteRendererAuthoring"; }

private:
    engine::Ref<engine::SpriteRenderer> overrideSpriteRenderer;

    BOOST_DESCRIBE_CLASS(SpriteRendererAuthoring, (), (), (), (overrideSpriteRenderer))
};

} // namespace Game
