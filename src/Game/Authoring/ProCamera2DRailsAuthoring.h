/*
 * Puts a reference to the camera's rails extension on the entity. Setup writes the handle as it
 * stands at conversion, so on a copied hierarchy RemapRefs has to run first for the component to
 * name the copy's own rails.
 */
#pragma once

#include <string_view>

#include <boost/describe/class.hpp>

#include "Arvix/ECS/ArAuthoring.h"
#include "Ecs/Entity.h"
#include "Ecs/World.h"
#include "Engine/CameraRig/CameraRigRails.h"
#include "Engine/Objects/ComponentOf.h"
#include "Engine/Objects/Ref.h"
#include "Engine/Scenes/RefJson.h"
#include "Game/Authoring/RemapPrivateRefs.h"
#include "Game/Components/ProCamera2DRailsRef.h"

namespace Game {

// Writes ProCamera2DRailsRef with the assigned rails extension.
class ProCamera2DRailsAuthoring final
    : public engine::ComponentOf<ProCamera2DRailsAuthoring, Arvix::ECS::ArAuthoring<>> {
public:
    void Setup(ecs::Entity& entity) override {
        // An unassigned reference is written as it is, without a warning, so readers of the
        // component have to expect an empty one.
        if (ecs::World* world = ecs::World::Find(entity.WorldId))
            world->Replace<ProCamera2DRailsRef>(entity, ProCamera2DRailsRef{.ProCamera2DRails = proCamera2DRails});
    }
    // The base call alone would miss proCamera2DRails, because it walks public members and this
    // field is private; the second call covers the private ones.
    void RemapRefs(const engine::RefRemap& remap) override {
        ComponentOf::RemapRefs(remap);
        detail::RemapPrivateRefs(*this, remap);
    }

    void Set(engine::CameraRigRails* value) { proCamera2DRails = value; }
    // Several families' lists register this converter; they all take this name.
    static constexpr std::string_view RegisteredName = "ProCamera2DRailsAuthoring";
    std::string_view TypeName() const override { return RegisteredName; }

private:
    engine::Ref<engine::CameraRigRails> proCamera2DRails;

    BOOST_DESCRIBE_CLASS(ProCamera2DRailsAuthoring, (), (), (), (proCamera2DRails))
};

} // namespace Game
