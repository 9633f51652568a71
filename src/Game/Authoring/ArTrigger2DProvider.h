#pragma once

#include "Arvix/Core/ArView.h"
#include "Ecs/Entity.h"
#include "Engine/Objects/ComponentOf.h"
#include "Engine/Physics/ICollisionHandler2D.h"

namespace Game {

// Turns the engine's trigger-overlap callbacks into TriggerEnter2DEvent, TriggerStay2DEvent and
// TriggerExit2DEvent on its object's entity. Overlaps with objects without an entity are
// ignored; so are callbacks once the own entity has died.
class ArTrigger2DProvider final : public engine::ComponentOf<ArTrigger2DProvider, Arvix::Core::ArView>,
                                  public engine::ICollisionHandler2D {
public:
    ArTrigger2DProvider() = default;
    // A copy of a converted object gets its own provider when it converts; the copied one
    // would report for no entity, so it removes itself when created.
    ArTrigger2DProvider(const ArTrigger2DProvider& other)
        : Arvix::Core::IArInjectable(other), ComponentOf(other), engine::ICollisionHandler2D(other), _copy(true) {}

    void OnCreate() override;

    void Setup(ecs::Entity& entity) { _entity = entity; }
    ecs::Entity Entity() const { return _entity; }

    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerStay2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D* other) override;

private:
    ecs::Entity _entity{};
    bool _copy = false;
};

} // namespace Game
