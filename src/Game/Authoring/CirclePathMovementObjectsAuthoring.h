#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include <boost/describe/class.hpp>

#include "Arvix/ECS/ArAuthoring.h"
#include "Ecs/Entity.h"
#include "Ecs/World.h"
#include "Engine/Core/NotCopied.h"
#include "Engine/Objects/ComponentOf.h"
#include "Engine/Objects/GameObject.h"
#include "Engine/Objects/Ref.h"
#include "Engine/Scenes/RefJson.h"
#include "Game/Components/CirclePathMovementObjects.h"

namespace Game {

// The entity's CirclePathMovementObjects refers to this converter's own object list, so later
// changes through Objects reach the moving system.
class CirclePathMovementObjectsAuthoring final
    : public engine::ComponentOf<CirclePathMovementObjectsAuthoring, Arvix::ECS::ArAuthoring<>> {
public:
    using ObjectList = std::vector<engine::Ref<engine::GameObject>>;

    CirclePathMovementObjectsAuthoring() = default;

    void Setup(ecs::Entity& entity) override {
        ecs::World* world = ecs::World::Find(entity.WorldId);
        if (!world) return;
        world->Replace<CirclePathMovementObjects>(entity,
                                                  CirclePathMovementObjects{speed, Radius, AngleOffset, objects});
    }
    void RemapRefs(const engine::RefRemap& remap) override {
        ComponentOf::RemapRefs(remap);
        for (auto& object : *objects) remap.Apply(object);
    }

    const std::shared_ptr<ObjectList>& Objects() const { return objects; }
    // Null sets an empty list.
    void SetObjects(std::shared_ptr<ObjectList> value) {
        objects = value ? std::move(value) : std::make_shared<ObjectList>();
    }
    std::string_view TypeName() const override { return "CirclePathMovementObjectsAuthoring"; }

    // Degrees per second.
    float speed = 2.0f;
    // A copy owns its own list, so remapping it to the copied hierarchy leaves the original's alone.
    engine::DeepCopied<ObjectList> objects = std::make_shared<ObjectList>();
    float Radius = 0.0f;
    // Degrees.
    float AngleOffset = 0.0f;

    BOOST_DESCRIBE_CLASS(CirclePathMovementObjectsAuthoring, (), (speed, objects, Radius, AngleOffset), (), ())
};

} // namespace Game
