#pragma once

#include "Arvix/Core/ArView.h"
#include "Ecs/Entity.h"
#include "Engine/Objects/ComponentOf.h"
#include "Engine/Physics/ICollisionHandler2D.h"

namespace Game {

// Turns the engine's solid-contact callbacks into CollisionEnter2DEvent, CollisionStay2DEvent
// and CollisionExit2DEvent on its object's entity. Contacts with objects without an entity are
// ignored; so are callbacks once the own entity has died.
class ArCollision2DProvider final : public engine::ComponentOf<ArCollision2DProvider, Arvix::Core::ArView>,
                                    public engine::ICollisionHandler2D {
public:
    ArCollision2DProvider() = default;
    // A copy of a converted object gets its own provider when it converts; the copied one
    // would report for no entity, so it removes itself when created.
    ArCollision2DProvider(const ArCollision2DProvider& other)
        : Arvix::Core::IArInjectable(other), ComponentOf(other), engine::ICollisionHandler2D(other), _copy(true) {}

    void OnCreate() override;

    void Setup(ecs::Entity& entity) { _entity = entity; }
    ecs::Entity Entity() const { return _entity; }

    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
    void OnCollisionStay2D(const engine::Collision2D& collision) override;
    void OnCollisionExit2D(const engine::Collision2D& collision) override;

private:
    ecs::Entity _entity{};
    bool _copy = false;
};

} // namespace Game
