#pragma once

#include <cstdint>
#include <string_view>

#include "Arvix/Core/ArView.h"
#include "Arvix/ECS/IArEntity.h"
#include "Arvix/ECS/IArWorldsService.h"
#include "Ecs/Entity.h"
#include "Engine/Core/NotCopied.h"
#include "Engine/Objects/ComponentOf.h"
#include "Engine/Reflection/TypeRegistry.h"

namespace Arvix::ECS {

// The view that turns its scene object into an entity of the default world when it is injected:
// the entity is mapped to the object, gets GameObjectRef and TransformRef, and then every
// IArEntitySetup component of the object (disabled ones included, in component order, those that
// a Setup adds excluded) adds its own components. The later writer of a component wins.
//
// An entity is made once while it lives: injecting the view again keeps it. A converter that
// fails leaves no entity behind: the entity is destroyed and unmapped and the failure logged.
// Destroying the view unmaps the object and destroys the entity if it is still alive.
class ArEntity final : public engine::ComponentOf<ArEntity, Core::ArView>, public IArEntity {
public:
    ArEntity() = default;

    // The one name of the type registry's class and the scene loader's component.
    static constexpr std::string_view RegisteredName = "ArEntity";
    static void RegisterType(engine::TypeRegistry& registry);

    ecs::World* World() const override;
    ecs::Entity Entity() const override { return _entity; }

protected:
    void Init() override;
    void OnDestroy() override;

private:
    // Marked.
    engine::NotCopied<IArWorldsService*> _worldsService;
    // A copy converts on its own.
    engine::NotCopied<ecs::Entity> _entity;
    std::uint16_t _worldId = 0;
};

} // namespace Arvix::ECS
