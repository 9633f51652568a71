/*
 * Conversion passes a previously assigned collider handle to the entity's component, and remapping
 * redirects that handle when a hierarchy is copied.
 */
#pragma once

#include <string_view>
#include <utility>

#include <boost/describe/class.hpp>

#include "Arvix/ECS/ArAuthoring.h"
#include "Ecs/Entity.h"
#include "Ecs/World.h"
#include "Engine/Objects/ComponentOf.h"
#include "Engine/Objects/Ref.h"
#include "Engine/Physics/BoxCollider2D.h"
#include "Engine/Scenes/RefJson.h"
#include "Game/Authoring/RemapPrivateRefs.h"
#include "Game/Components/BoxCollider2DRef.h"

namespace Game {

// Writes BoxCollider2DRef with the assigned box collider.
class BoxCollider2DRefAuthoring final
    : public engine::ComponentOf<BoxCollider2DRefAuthoring, Arvix::ECS::ArAuthoring<>> {
public:
    void Setup(ecs::Entity& entity) override {
        if (ecs::World* world = ecs::World::Find(entity.WorldId))
            world->Replace<BoxCollider2DRef>(entity, BoxCollider2DRef{.BoxCollider2D = _boxCollider2D});
    }

    void RemapRefs(const engine::RefRemap& remap) override {
        // The base remaps first, then the private handle gets its own pass; without the second
        // call a copy could keep pointing at the original's collider.
        ComponentOf::RemapRefs(remap);
        detail::RemapPrivateRefs(*this, remap);
    }

    // Call it before Setup: conversion hands over the handle held at that moment, and a later
    // value only changes this converter.
    void Set(engine::Ref<engine::BoxCollider2D> value) { _boxCollider2D = std::move(value); }
    std::string_view TypeName() const override { return "BoxCollider2DRefAuthoring"; }

private:
    engine::Ref<engine::BoxCollider2D> _boxCollider2D;

    BOOST_DESCRIBE_CLASS(BoxCollider2DRefAuthoring, (), (), (), (_boxCollider2D))
};

} // namespace Game
